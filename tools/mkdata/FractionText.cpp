#include "FractionText.h"

#include "NumberText.h"

namespace mkdata {

namespace {

constexpr PlainRange kFractionPlain{-3, 8};

FractionResult Render(const Decimal& d) {
  FractionResult result;
  result.text = NumberText(d, kFractionWidth, &result.shortened, kFractionPlain);
  result.digits = d.SignificantDigits();
  return result;
}

}  // namespace

FractionResult FractionText(double br, double dbr) {
  // The ENDF number BR carries at most 7 digits; the percent value has the same.
  const Decimal d = ValueWithUncertainty(br, dbr);
  Decimal percent = d;
  percent.scale += 2;
  return Render(percent);
}

FractionResult FractionTextWithDigits(double percent, int digits) {
  return Render(WithoutTrailingZeros(DecimalFromDouble(percent, digits)));
}

}  // namespace mkdata
