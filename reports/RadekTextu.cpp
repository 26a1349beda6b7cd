#include "reports/RadekTextu.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

void RadekTextu::Rust(qsizetype potreba)
{
    // At least double, so that a line grown piece by piece copies itself only a few times.
    const qsizetype misto = std::max({potreba, 2 * m_misto, qsizetype(16)});
    auto znaky = std::make_unique_for_overwrite<char16_t[]>(std::size_t(misto));
    if (m_delka > 0)
        std::memcpy(znaky.get(), m_znaky.get(), std::size_t(m_delka) * sizeof(char16_t));
    m_znaky = std::move(znaky);
    m_misto = misto;
}
