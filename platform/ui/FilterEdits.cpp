#include "platform/ui/FilterEdits.h"

namespace {

constexpr unsigned char kBackspace = 8;

bool IsDigit(unsigned char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

bool CNumberEdit::OnChar(unsigned char ch) {
  return IsDigit(ch) || ch == '.' || ch == kBackspace;
}

bool CSignedNumberEdit::OnChar(unsigned char ch) {
  return IsDigit(ch) || ch == '.' || ch == '-' || ch == kBackspace;
}

bool CDigitEdit::OnChar(unsigned char ch) {
  if (ch == kBackspace) return true;
  if (!IsDigit(ch)) return false;
  if (!m_range) return true;
  const int digit = ch - '0';
  return digit >= m_range->min && digit <= m_range->max;
}
