#pragma once

#include "common/UserPrompt.h"

#include <QString>

// Creates the folder `path` with its missing parents. When the parent is missing and `ask` is
// set, the user is asked once (string 10114, naming the parent) and a refusal returns false.
// An existing folder counts as success unless `strict` is set. True when the folder exists
// afterwards.
bool CreateAdresar(const QString& path, bool ask, bool strict, const AskYesNo& asker = AskYesNoBox);
