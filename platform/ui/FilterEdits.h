// Edit boxes that accept only some typed characters: unsigned decimals, signed decimals, or
// single digits within the range the application object sets. Pasted text is not filtered.
#pragma once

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
  bool OnChar(unsigned char ch) override;
};
