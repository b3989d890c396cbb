#include "EndfReader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mkdata {

std::optional<double> ParseEndfFloat(std::string_view field) {
  char buffer[32];
  std::size_t n = 0;
  for (char c : field) {
    if (c == ' ') continue;
    if (n + 2 >= sizeof buffer) return std::nullopt;
    // Digits, a point, signs and the exponent letter only: strtod would also
    // take "nan", "inf" and hexadecimal numbers.
    if (!std::isdigit(static_cast<unsigned char>(c)) && std::string_view(".+-EeDd").find(c) == std::string_view::npos)
      return std::nullopt;
    buffer[n++] = c == 'D' || c == 'd' ? 'E' : c;
  }
  if (n == 0) return 0.0;
  // Without an exponent letter, a sign after the first character starts the
  // exponent: "1.794460+5" is 1.794460E+5.
  bool hasE = false;
  for (std::size_t i = 0; i < n; ++i) hasE = hasE || buffer[i] == 'E' || buffer[i] == 'e';
  if (!hasE) {
    for (std::size_t i = n - 1; i > 0; --i) {
      if ((buffer[i] == '+' || buffer[i] == '-') && buffer[i - 1] != 'E') {
        for (std::size_t k = n; k > i; --k) buffer[k] = buffer[k - 1];
        buffer[i] = 'E';
        ++n;
        break;
      }
    }
  }
  buffer[n] = '\0';
  char* end = nullptr;
  const double value = std::strtod(buffer, &end);
  // An exponent beyond a double's range ("1+0484") is no number of a source either.
  if (end != buffer + n || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseEndfInt(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  if (field.empty()) return 0;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (ec != std::errc() || ptr != field.data() + field.size()) return std::nullopt;
  return value;
}

namespace {

struct Line {
  std::string_view text;  // the 66 data columns (padded view may be shorter)
  int number;             // 1-based line number in the file
};

// Walks the records of one section, six fields of 11 columns per line.
class SectionReader {
 public:
  SectionReader(std::vector<Line> lines, const std::string& name) : lines_(std::move(lines)), name_(name) {}

  bool AtEnd() const { return pos_ >= lines_.size(); }

  [[noreturn]] void Fail(const std::string& what) const {
    const int number = pos_ < lines_.size() ? lines_[pos_].number : (lines_.empty() ? 0 : lines_.back().number);
    throw SourceError(name_ + ", line " + std::to_string(number) + ": " + what);
  }

  std::string_view Field(const Line& line, int k) const {
    const std::size_t from = std::size_t(11 * k);
    if (from >= line.text.size()) return {};
    return line.text.substr(from, 11);
  }

  double Float(const Line& line, int k) const {
    const auto v = ParseEndfFloat(Field(line, k));
    if (!v) Fail("the number \"" + std::string(Field(line, k)) + "\" cannot be read");
    return *v;
  }
  int Int(const Line& line, int k) const {
    const auto v = ParseEndfInt(Field(line, k));
    if (!v) Fail("the integer \"" + std::string(Field(line, k)) + "\" cannot be read");
    return *v;
  }

  // A control record: C1, C2, L1, L2, N1, N2.
  struct Cont {
    double c1, c2;
    int l1, l2, n1, n2;
  };
  Cont ReadCont() {
    if (AtEnd()) Fail("the section ends early");
    const Line& line = lines_[pos_];
    Cont c{Float(line, 0), Float(line, 1), Int(line, 2), Int(line, 3), Int(line, 4), Int(line, 5)};
    ++pos_;
    return c;
  }
  // n numbers, six per line.
  std::vector<double> ReadValues(int n) {
    if (n < 0 || n > 1000000) Fail("a list length of " + std::to_string(n) + " is not valid");
    std::vector<double> values;
    values.reserve(std::size_t(n));
    while (int(values.size()) < n) {
      if (AtEnd()) Fail("the section ends inside a list");
      const Line& line = lines_[pos_];
      for (int k = 0; k < 6 && int(values.size()) < n; ++k) values.push_back(Float(line, k));
      ++pos_;
    }
    return values;
  }
  // Integer pairs of an interpolation table, six per line.
  void SkipInts(std::int64_t n) {
    if (n < 0 || n > 1000000) Fail("a table length of " + std::to_string(n) + " is not valid");
    pos_ += std::size_t((n + 5) / 6);
    if (pos_ > lines_.size()) Fail("the section ends inside a table");
  }
  void SkipValues(std::int64_t n) {
    if (n < 0 || n > 1000000) Fail("a table length of " + std::to_string(n) + " is not valid");
    pos_ += std::size_t((n + 5) / 6);
    if (pos_ > lines_.size()) Fail("the section ends inside a table");
  }

 private:
  std::vector<Line> lines_;
  std::string name_;
  std::size_t pos_ = 0;
};

// MF and MT of a line (columns 71-72 and 73-75); -1 when not readable.
void SectionOf(std::string_view line, int& mf, int& mt) {
  mf = mt = -1;
  if (line.size() < 75) return;
  const auto f = ParseEndfInt(line.substr(70, 2));
  const auto t = ParseEndfInt(line.substr(72, 3));
  if (f && t) {
    mf = *f;
    mt = *t;
  }
}

}  // namespace

EndfMaterial ParseEndfDecay(std::string_view text, const std::string& name) {
  std::vector<Line> mf1, mf8;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    ++number;
    int mf, mt;
    SectionOf(line, mf, mt);
    const std::string_view data = line.substr(0, std::min<std::size_t>(66, line.size()));
    if (mf == 1 && mt == 451 && mf1.size() < 2) mf1.push_back({data, number});
    if (mf == 8 && mt == 457) mf8.push_back({data, number});
  }
  if (mf1.size() < 2) throw SourceError(name + ": the file has no MF=1/MT=451 header.");
  if (mf8.empty()) throw SourceError(name + ": the file has no MF=8/MT=457 decay data.");

  EndfMaterial m;
  {
    SectionReader header(mf1, name);
    header.ReadCont();
    const auto second = header.ReadCont();
    m.elis = second.c1;
  }

  SectionReader r(mf8, name);
  const auto head = r.ReadCont();
  // Checked before the conversion: a ZA beyond an int has no int value.
  if (!(head.c1 >= 0.5 && head.c1 < 200000.5)) r.Fail("ZA " + std::to_string(head.c1) + " is not valid");
  m.za = int(head.c1 + 0.5);
  m.liso = head.l2;
  m.nst = head.n1;
  const int nsp = head.n2;

  const auto halfLife = r.ReadCont();
  m.halfLife = halfLife.c1;
  m.dHalfLife = halfLife.c2;
  r.ReadValues(halfLife.n1);  // mean decay energies

  const auto modeList = r.ReadCont();
  m.spi = modeList.c1;
  m.par = modeList.c2;
  const int ndk = modeList.n2;
  const auto modeValues = r.ReadValues(modeList.n1);
  if (ndk < 0 || (ndk > 0 && modeList.n1 != 6 * ndk)) r.Fail("the decay-mode list length does not match NDK");
  for (int k = 0; k < ndk; ++k) {
    const double* v = modeValues.data() + 6 * k;
    m.modes.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
  }

  for (int s = 0; s < nsp; ++s) {
    const auto spectrumHead = r.ReadCont();
    EndfSpectrum spectrum;
    // STYP is 0..10; checked before the conversion, which has no value beyond an int.
    if (!(spectrumHead.c2 > -0.5 && spectrumHead.c2 < 10.5))
      r.Fail("STYP " + std::to_string(spectrumHead.c2) + " is not a spectrum type");
    spectrum.styp = int(spectrumHead.c2 + 0.5);
    spectrum.lcon = spectrumHead.l1;
    const int ner = spectrumHead.n2;
    const auto norm = r.ReadValues(spectrumHead.n1);
    if (norm.size() >= 2) {
      spectrum.fd = norm[0];
      spectrum.dfd = norm[1];
    }
    if (spectrum.lcon != 1) {
      for (int k = 0; k < ner; ++k) {
        const auto lineHead = r.ReadCont();
        const auto v = r.ReadValues(lineHead.n1);
        EndfLine line;
        line.er = lineHead.c1;
        line.der = lineHead.c2;
        if (v.size() >= 4) {
          line.rtyp = v[0];
          line.type = v[1];
          line.ri = v[2];
          line.dri = v[3];
        }
        if (v.size() >= 5) line.ris = v[4];
        spectrum.lines.push_back(line);
      }
    }
    if (spectrum.lcon != 0) {
      // The continuous spectrum (TAB1), and its covariance when LCOV is set.
      const auto tab = r.ReadCont();
      // (Counted in 64 bits: NR and NP of a damaged file can be any int.)
      r.SkipInts(2 * std::int64_t(tab.n1));
      r.SkipValues(2 * std::int64_t(tab.n2));
      if (tab.l2 != 0) {
        const auto cov = r.ReadCont();
        r.SkipValues(cov.n1);
      }
    }
    m.spectra.push_back(std::move(spectrum));
  }
  return m;
}

EndfMaterial ReadEndfDecayFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string() + ": the file cannot be opened.");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw SourceError(path.string() + ": the file cannot be read.");
  EndfMaterial m = ParseEndfDecay(text.str(), path.filename().string());
  m.file = path;
  return m;
}

}  // namespace mkdata
