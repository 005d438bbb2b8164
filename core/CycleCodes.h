// The refrigerator category and cycle type that a cabinet type decides: the over / under model
// is a dual-loop cycle (category 1), the horizontal bottle cooler category 3, every other type
// a single-loop cycle of category 2.
#pragma once

struct CycleCodes {
  int category;
  int categoryRadio;  // the category's radio button in the cycle parameters dialog
  int cycleType;
};

CycleCodes CycleCodesOf(int cabinetType);
