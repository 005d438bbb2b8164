// What a sheet's Cancel must give back, and a walk through a sheet that stores as much as a user
// can type: the model's inputs with their values, compared after the sheet is gone.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/InputFileItems.h"

class CPropertyPage;
class CPropertySheet;
class ScriptedPrompts;

struct FieldValue {
  InputField field;
  std::variant<std::string, int> value;
};

// Every text and whole-number input of the model, then the `extra` fields that are none.
std::vector<FieldValue> ModelValues(const std::vector<InputField>& extra = {});
// Fails the test for each field whose value is no longer the one kept.
void ExpectUnchanged(const std::vector<FieldValue>& kept, const std::string& sheet);
// Whether some field's value is no longer the one kept.
bool AnyChanged(const std::vector<FieldValue>& kept);

// Goes Next from the active page as far as the model leads, typing into every shown and enabled
// edit on the way the same number in another text ("05.4" for "5.4"), and goes Back from the
// last page, which stores it where its Back does; a refusal fails the test, with the last
// message. Gives the pages passed, in order.
std::vector<CPropertyPage*> WalkTyping(CPropertySheet& sheet, const ScriptedPrompts& prompts,
                                       const std::string& name);
