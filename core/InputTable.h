// The input table: one row per input of the model. A row holds the field of the application
// object that keeps the input as typed, File New's value, the document's SI fields that the
// conversion fills from it, for a physical quantity its name, unit and range, and for a choice
// the codes it takes. File New, the input file's items and its read, the conversion, the range
// checks, the pages and the input workbook all take an input from its row.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <variant>

#include "core/InputId.h"
#include "core/SiConversion.h"

class CAnalysisApp;
class CCycleDoc;

// The field of the application object that holds an input.
using InputMember =
    std::variant<std::string CAnalysisApp::*, int CAnalysisApp::*, double CAnalysisApp::*>;

// File New's value of an input; `none` where File New leaves the field as it is.
struct InputDefault {
  enum Kind : unsigned char { none, text, whole, real };
  Kind kind = none;
  const char* textValue = nullptr;
  int wholeValue = 0;
  double realValue = 0;
};

// A field of the document that the conversion fills: a number converted to SI from a text, or a
// choice copied as it is.
struct InputSiField {
  SiConversion conversion = SiConversion::kNone;
  double CCycleDoc::*number = nullptr;
  int CCycleDoc::*copy = nullptr;
};

// The physical range of an input, stated and compared in the unit it is typed in, so that a
// stated bound itself passes. Every door judges an input by it.
struct InputRange {
  static constexpr double kNoLimit = std::numeric_limits<double>::infinity();
  double low = 0;
  bool lowIncluded = false;
  double high = kNoLimit;
  // An older check before a run refuses 0, or values above or below the range with its own
  // message code, which stands; the range check leaves those values to it.
  bool olderCheckAtZero = false;
  int olderCodeAbove = 0;
  int olderCodeBelow = 0;
  // A text too large for a number ("1e999") reads as infinite: no range holds it.
  bool Holds(double v) const {
    return std::isfinite(v) && (lowIncluded ? v >= low : v > low) && v <= high;
  }
  bool Below(double v) const { return lowIncluded ? v < low : v <= low; }
  bool LeftToOlderCheck(double v) const {
    return (olderCheckAtZero && v == 0) || (olderCodeAbove != 0 && v > high) ||
           (olderCodeBelow != 0 && Below(v));
  }
};

// The name, unit and range of an input that is a physical quantity; no name for the others.
struct InputQuantity {
  const char* name = nullptr;  // as a message names it: "lower evaporator fan power"
  const char* unit = "";       // as typed: "in", "W"; empty for a pure number
  InputRange range;
  // The message code of its range check before a run, kept when rows are added or moved; 0 where
  // only older checks judge the input. Where several range checks fail, the highest code's
  // message stands.
  int checkCode = 0;
  // The input section that a failed range check opens.
  int checkSection = 0;
};

// The codes of a choice that picks a code or indexes a table; a file that holds another is read
// with File New's value in its place, naming the input.
struct InputCode {
  // The upper bound of a refrigerant index: the last record of the refrigerant list in use.
  static constexpr int kRefrigerantListEnd = -1;
  const char* name = nullptr;  // as the read message names it: "evaporator fin type"
  int min = 0;
  int max = 0;
};

struct InputRow {
  Input id;
  InputMember member;
  InputDefault factory;
  std::array<InputSiField, 2> si = {};
  InputQuantity quantity = {};
  InputCode code = {};
};

// Every row, in the order of the ids.
std::span<const InputRow> InputTable();
const InputRow& RowOf(Input id);

// The text of a text input; the whole number of a choice.
const std::string& TextOf(const CAnalysisApp& app, Input id);
std::string& TextOf(CAnalysisApp& app, Input id);
// The number of a text input as the conversion to SI reads it (ParseNumber), so that a check
// judges the number the run takes: "23,5" is 23.5 to both.
double NumberOf(const CAnalysisApp& app, Input id);
int WholeOf(const CAnalysisApp& app, Input id);
int& WholeOf(CAnalysisApp& app, Input id);

// Gives the field of a row its File New value; a row without one is left as it is.
void ApplyFactoryDefault(CAnalysisApp& app, const InputRow& row);
