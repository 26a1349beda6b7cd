#pragma once

#include <QString>
#include <functional>
#include <optional>

class CDaoException;

// The windows show a refused database operation as a message and go on; they reach the data
// layer only through their controllers and the data services, so they learn of the refusal here.

// Runs `krok`: the text of the database's refusal when it threw one (TextChyby, or with
// `uplny` every error of it with its code and source), nothing when it went through. The end
// of the program after a database error passes on.
std::optional<QString> ChybaDat(const std::function<void()>& krok, bool uplny = false);

// The text of a failed database operation for a message box.
QString TextChyby(const CDaoException& chyba);
