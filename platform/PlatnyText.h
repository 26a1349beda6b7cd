#pragma once

#include <QStringView>

namespace platform {

// Whether a text holds only characters that can be stored and read back as they are: no lone
// half of a surrogate pair and none of the noncharacters U+FFFE and U+FFFF. The database keeps
// texts as UTF-8, where such a unit has no form: it would come back changed.
bool IsPlatnyText(QStringView text);

} // namespace platform
