#include "reports/MistoZnaku.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

template <typename Znak> void MistoZnaku<Znak>::Rust(qsizetype potreba)
{
    // At least double, so that what grows piece by piece copies itself only a few times.
    const qsizetype misto = std::max({potreba, 2 * m_misto, qsizetype(16)});
    auto znaky = std::make_unique_for_overwrite<Znak[]>(std::size_t(misto));
    if (m_delka > 0)
        std::memcpy(znaky.get(), m_znaky.get(), std::size_t(m_delka) * sizeof(Znak));
    m_znaky = std::move(znaky);
    m_misto = misto;
}

template class MistoZnaku<char16_t>;
template class MistoZnaku<char>;
