#pragma once
// A text field of a record held in place: at most N characters (bytes of the
// single-byte code page) and their count, N + 1 bytes in all, as the record
// files hold it; no allocation. It reads like a std::string: size(), data(),
// comparisons, +, conversion to std::string_view and std::string.
//
// A text longer than N is kept cut to N characters and marked Overlong(), so
// that the record encoders can still name the field that does not fit.
#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace halvora {

template <std::size_t N>
class StoredText {
  static_assert(N >= 1 && N < 255, "the count must fit one byte, with a value left for overlong text");

 public:
  using size_type = std::size_t;
  using const_iterator = const char*;
  static constexpr size_type npos = std::string_view::npos;

  StoredText() = default;
  StoredText(std::string_view text) { assign(text); }  // NOLINT: reads like a std::string
  StoredText(const std::string& text) { assign(text); }
  StoredText(const char* text) { assign(std::string_view(text)); }

  StoredText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  StoredText& operator=(const std::string& text) {
    assign(text);
    return *this;
  }
  StoredText& operator=(const char* text) {
    assign(std::string_view(text));
    return *this;
  }

  void assign(std::string_view text) {
    const size_type n = std::min(text.size(), N);
    std::copy_n(text.data(), n, chars_.data());
    std::fill(chars_.begin() + std::ptrdiff_t(n), chars_.end(), '\0');
    count_ = std::uint8_t(text.size() > N ? N + 1 : n);
  }

  // Takes a field as the record files hold it: the N character bytes and a
  // count (at most N); one fixed-size copy, for the loader.
  void AssignField(const char* chars, size_type count) {
    std::copy_n(chars, N, chars_.data());
    count_ = std::uint8_t(std::min(count, N));
  }

  static constexpr size_type capacity() { return N; }
  // True when a longer text than the field holds was assigned (and cut).
  bool Overlong() const { return count_ > N; }

  size_type size() const { return count_ > N ? N : count_; }
  size_type length() const { return size(); }
  bool empty() const { return count_ == 0; }
  const char* data() const { return chars_.data(); }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size(); }
  char operator[](size_type i) const { return chars_[i]; }
  char front() const { return chars_[0]; }
  char back() const { return chars_[size() - 1]; }

  std::string_view view() const { return {data(), size()}; }
  operator std::string_view() const { return view(); }          // NOLINT: reads like a std::string
  operator std::string() const { return std::string(view()); }  // NOLINT

  size_type find(std::string_view s, size_type pos = 0) const { return view().find(s, pos); }
  size_type find(char c, size_type pos = 0) const { return view().find(c, pos); }
  size_type rfind(std::string_view s, size_type pos = npos) const { return view().rfind(s, pos); }
  size_type rfind(char c, size_type pos = npos) const { return view().rfind(c, pos); }
  std::string substr(size_type pos = 0, size_type n = npos) const { return std::string(view().substr(pos, n)); }
  int compare(std::string_view s) const { return view().compare(s); }
  int compare(size_type pos, size_type n, std::string_view s) const { return view().compare(pos, n, s); }
  bool starts_with(std::string_view s) const { return view().starts_with(s); }
  bool ends_with(std::string_view s) const { return view().ends_with(s); }

  friend bool operator==(const StoredText& a, const StoredText& b) { return a.view() == b.view(); }
  friend bool operator==(const StoredText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const StoredText& a, const std::string& b) { return a.view() == b; }
  friend bool operator==(const StoredText& a, const char* b) { return a.view() == b; }
  friend std::strong_ordering operator<=>(const StoredText& a, const StoredText& b) { return a.view() <=> b.view(); }
  friend std::strong_ordering operator<=>(const StoredText& a, std::string_view b) { return a.view() <=> b; }

  friend std::string operator+(const StoredText& a, std::string_view b) { return std::string(a.view()).append(b); }
  friend std::string operator+(const StoredText& a, const std::string& b) { return std::string(a.view()).append(b); }
  friend std::string operator+(const StoredText& a, const char* b) { return std::string(a.view()).append(b); }
  friend std::string operator+(const StoredText& a, char b) { return std::string(a.view()) + b; }
  friend std::string operator+(std::string a, const StoredText& b) { return a.append(b.view()); }
  friend std::string operator+(const char* a, const StoredText& b) { return std::string(a).append(b.view()); }

  friend std::ostream& operator<<(std::ostream& os, const StoredText& t) { return os << t.view(); }

 private:
  std::uint8_t count_ = 0;  // N + 1: overlong
  std::array<char, N> chars_{};
};

}  // namespace halvora
