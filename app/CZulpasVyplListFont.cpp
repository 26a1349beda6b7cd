/*
 * Maps four consecutive menu commands to font choices through one table, which the text, the check
 * mark, loading and choosing share. The current choice lives in m_volba; Load and Prikaz change
 * it, and IsChecked compares against it.
 */
#include "app/CZulpasVyplListFont.h"

#include "platform/SettingsStore.h"

#include <array>

namespace {

struct VyplListFont
{
    qint16 volba;
    const char* text;
};

// Rows follow the command order, and the stored number is volba, not the row index: command 44539
// is row 3 but stores 4.
const std::array<VyplListFont, CZulpasVyplListFont::kPocetPrikazu> kVyplListFonty = {{
    {0, "Font &Sans (1)"},
    {1, "Font S&ans (2)"},
    {2, "Font &DejaVu Sans (1)"},
    {4, "Font D&ejaVu Sans (2)"},
}};

const VyplListFont* vyplListFont(int prikaz)
{
    const int i = prikaz - CZulpasVyplListFont::kPrvniPrikaz;
    // Commands outside the table give null, for example 44540 with index 4, and the callers treat
    // that as not theirs.
    return i >= 0 && i < int(kVyplListFonty.size()) ? &kVyplListFonty[std::size_t(i)] : nullptr;
}

const QString kVyplListFontHodnota = QStringLiteral("VyplListFont");

} // namespace

QString CZulpasVyplListFont::GetText(int prikaz)
{
    const VyplListFont* f = vyplListFont(prikaz);
    return f ? QString::fromUtf8(f->text) : QString();
}

bool CZulpasVyplListFont::IsPrikaz(int prikaz)
{
    return vyplListFont(prikaz) != nullptr;
}

void CZulpasVyplListFont::Load(const platform::SettingsStore& store, const QString& key)
{
    m_volba = 0;
    const quint32 volba = store.readDword(key, kVyplListFontHodnota, 0);
    // The comparison is made in 32 bits, so a stored 65537 is not cut down to 1. A stored 3
    // matches no row and leaves 0.
    for (const VyplListFont& f : kVyplListFonty)
        if (quint32(f.volba) == volba)
            m_volba = f.volba;
}

bool CZulpasVyplListFont::IsChecked(int prikaz) const
{
    const VyplListFont* f = vyplListFont(prikaz);
    return f && f->volba == m_volba;
}

void CZulpasVyplListFont::Prikaz(int prikaz, platform::SettingsStore& store, const QString& key,
                                 bool zapsat)
{
    const VyplListFont* f = vyplListFont(prikaz);
    if (!f)
        return;
    // The choice takes effect in this object even when it may not be written.
    m_volba = f->volba;
    if (zapsat)
        store.setDword(key, kVyplListFontHodnota, quint32(m_volba));
}
