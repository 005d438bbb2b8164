// The figures that a failed input check compared, each with the page and the box it is typed
// in, in the words the pages show; and the page that holds the box to change.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/InputId.h"
#include "core/InputSection.h"

// One number a check compared: what it is, its value as the check read it, and the input it
// was typed in.
struct CheckFigure {
  const char* name;
  double value;
  Input input;
};

// Where an input is typed for a cabinet type: the input section, the page of its sheet counted
// from 0, and the words that find it there ("Doors, column \"Front doors\", \"Average door width (in)\"").
struct InputPlace {
  int section = InputSection::kNone;
  int page = 0;
  std::string words;
};

InputPlace PlaceOf(Input input, int cabinetType);

// A number as the messages print it: at most six significant digits, in the C locale.
std::string FigureText(double value);

// A term of a sum that a check compares: a value taken `factor` times.
struct SumTerm {
  double factor;
  double value;
};

// The sum in inches with its terms ("2 x 23 + 1 x 0.5 = 46.5 in"), or "23 in" for one value
// taken once; terms taken 0 times are left out.
std::string SumText(std::initializer_list<SumTerm> terms);

// "\r\n   <comparison>   " followed by a line for each figure: its name, value in inches (a
// count without unit) and where it is typed.
std::string FiguresText(const std::string& comparison, const std::vector<CheckFigure>& figures,
                        int cabinetType);
