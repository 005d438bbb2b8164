// Edit boxes that accept only some typed characters: unsigned decimals, signed decimals, or
// digits within the range their owner gives them. Pasted text is not filtered.
#pragma once

#include <optional>

#include "platform/ui/Controls.h"

class CNumberEdit : public CEdit {
 public:
  bool OnChar(unsigned char ch) override;
};

class CSignedNumberEdit : public CEdit {
 public:
  bool OnChar(unsigned char ch) override;
};

class CDigitEdit : public CEdit {
 public:
  struct Range {
    int min;
    int max;
  };

  bool OnChar(unsigned char ch) override;
  // Without a range every digit passes.
  void SetDigitRange(std::optional<Range> range) { m_range = range; }
  const std::optional<Range>& DigitRange() const { return m_range; }

 private:
  std::optional<Range> m_range;
};
