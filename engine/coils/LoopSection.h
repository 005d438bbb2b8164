// The two refrigerant loops of a cycle: the single or lower loop and the upper loop of a
// dual-loop cycle. A loop names its own refrigerant, so that no part of a run has to point the
// document's lower-loop refrigerant at the upper loop's while that loop runs.
#pragma once

#include <array>
#include <cstddef>

#include "core/CycleDoc.h"

struct LoopSection {
  int index;  // 0: the single or lower loop, 1: the upper loop
  int CCycleDoc::*refrigIndex;

  int Refrigerant(const CCycleDoc& doc) const { return doc.*refrigIndex; }
  // The loop's column in a LoopField.
  std::size_t Column() const { return index == 1 ? 1 : 0; }
};

inline constexpr LoopSection kLowerLoop{0, &CCycleDoc::m_refrigIndex};
inline constexpr LoopSection kUpperLoop{1, &CCycleDoc::m_refrigIndexFF};

inline constexpr const LoopSection& LoopSectionOf(int loop) {
  return loop == 1 ? kUpperLoop : kLowerLoop;
}

// A field of a design beside the document field it comes from in the lower and in the upper
// loop: a table of these shows at a glance a field that one loop reads and the other does not.
template <class Design, class T>
struct LoopField {
  T Design::*design;
  std::array<T CCycleDoc::*, 2> doc;  // lower, upper
};

template <class Design, class T, std::size_t N>
void TakeLoopFields(Design& design, const CCycleDoc& doc, const LoopSection& loop,
                    const LoopField<Design, T> (&fields)[N]) {
  for (const LoopField<Design, T>& f : fields) design.*f.design = doc.*f.doc[loop.Column()];
}
