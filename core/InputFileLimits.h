// Ranges of the ints of the input model that pick a code or index a table. A file that holds
// one outside its range is still read; the field then takes its default. Counts and other ints
// that index nothing are taken as read: the checks before a run judge them.
#pragma once

#include <string>
#include <vector>

class CAnalysisApp;

struct ReplacedInput {
  std::string what;  // the input, in words
  int held = 0;      // the value the file held
  int now = 0;       // the default it was given
};

// Gives every such int of `app` that lies outside its range the value it has in `defaults`;
// returns the inputs replaced, in the order of the input table.
std::vector<ReplacedInput> ReplaceOutOfRangeCodes(CAnalysisApp& app, const CAnalysisApp& defaults);

// Gives the refrigerator category and the cycle type the values that the cabinet type decides
// (CycleCodesOf), whatever the file held; returns the inputs that held others.
std::vector<ReplacedInput> TakeCycleCodesOfCabinetType(CAnalysisApp& app);

// One sentence per replaced input, for the message that names them all.
std::string DescribeReplacedInputs(const std::vector<ReplacedInput>& replaced);
