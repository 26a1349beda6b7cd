/*
 * Keeps the lists' insert modes, removal questions and column bits in three hashes keyed by view
 * id, all driven by one table of command ids and value names. A command is first matched to its
 * table row, and its offset from the row's first id then tells which option it means. Modes and
 * questions are loaded from the settings and may be written back, while column bits live only in
 * memory.
 */
#include "app/CZulpasSeznamyVolby.h"

#include "platform/SettingsStore.h"

// The command ranges must stay disjoint, since the search returns the first row that matches.
const CZulpasSeznamyVolby::Seznam CZulpasSeznamyVolby::kSeznamy[6] = {
    {44140, "Mzdy", 44070, "SlozkaMIns", 44443, "SlozkaMDel", 44570},
    {44141, "Náhrady a dávky", 44076, "SlozkaNIns", 44444, "SlozkaNDel", 44573},
    {44133, "Daň a pojištění", 44064, "SlozkaDIns", 44445, "SlozkaDDel", 44576},
    {44510, "Slevy na pojistném", 44511, "SlozkaZIns", 44514, "SlozkaZDel", 44579},
    {44134, "Zálohy a srážky", 44067, "SlozkaSIns", 44446, "SlozkaSDel", 44582},
    {kViewPrumery, "Průměry a výplatní lístek", 44073, "SlozkaLIns", 0, nullptr, 0},
};

namespace {

constexpr int kPocetSloupcu = 3;

// The order (0 to 2) of the list's cost-object column that the command turns over, -1 for none.
int poradiSloupce(const CZulpasSeznamyVolby::Seznam& s, int prikaz)
{
    // Without the zero test, commands 0 to 2 would match a row that has no columns. With a first
    // command of 44573, command 44574 gives 1.
    if (s.prvniSloupec == 0 || prikaz < s.prvniSloupec || prikaz >= s.prvniSloupec + kPocetSloupcu)
        return -1;
    return prikaz - s.prvniSloupec;
}

int sdilenyPohled(int viewId)
{
    // Only the mode lookup goes through here; no mode is ever stored under the pay slip's own id.
    return viewId == CZulpasSeznamyVolby::kViewVyplListek ? CZulpasSeznamyVolby::kViewPrumery
                                                          : viewId;
}

} // namespace

QString CZulpasSeznamyVolby::GetTextRezimu(int rezim)
{
    switch (rezim) {
    case kRezimMenu:
        return QStringLiteral("<Ins> Složka - menu");
    case kRezimKod:
        return QStringLiteral("<Ins> Složka - kód");
    default:
        return QStringLiteral("<Ins> Složka - uživ.kód");
    }
}

QString CZulpasSeznamyVolby::GetTextDotazu()
{
    return QStringLiteral("Mazání s dotazem");
}

QString CZulpasSeznamyVolby::GetTextSloupce(int poradi)
{
    switch (poradi) {
    case 0:
        return QStringLiteral("Zobrazit &středisko");
    case 1:
        return QStringLiteral("Zobrazit či&nnost");
    default:
        return QStringLiteral("Zobrazit &zakázku");
    }
}

void CZulpasSeznamyVolby::Load(const platform::SettingsStore& store, const QString& key)
{
    m_rezimy.clear();
    m_dotazy.clear();
    for (const Seznam& s : kSeznamy) {
        const quint32 rezim = store.readDword(key, QLatin1String(s.rezimHodnota), kRezimKod);
        // Compared unsigned, before narrowing, so a huge value cannot pass as a negative mode. A
        // stored 3 is skipped and GetRezim falls back to 1.
        if (rezim <= quint32(kRezimUzivKod))
            m_rezimy.insert(s.viewId, int(rezim));
        // A row without a question has a null value name, which must not reach the store.
        if (!s.dotazHodnota)
            continue;
        const quint32 dotaz = store.readDword(key, QLatin1String(s.dotazHodnota), 1);
        m_dotazy.insert(s.viewId, dotaz != 0);
    }
}

int CZulpasSeznamyVolby::GetRezim(int viewId) const
{
    return m_rezimy.value(sdilenyPohled(viewId), kRezimKod);
}

bool CZulpasSeznamyVolby::IsDotaz(int viewId) const
{
    return m_dotazy.value(viewId, true);
}

quint16 CZulpasSeznamyVolby::GetSloupce(int viewId) const
{
    return m_sloupce.value(viewId, 0);
}

const CZulpasSeznamyVolby::Seznam* CZulpasSeznamyVolby::najit(int prikaz)
{
    for (const Seznam& s : kSeznamy)
        if ((prikaz >= s.prvniRezim && prikaz <= s.prvniRezim + kRezimUzivKod) ||
            (s.dotaz != 0 && prikaz == s.dotaz) || poradiSloupce(s, prikaz) >= 0)
            return &s;
    return nullptr;
}

bool CZulpasSeznamyVolby::IsPrikaz(int prikaz)
{
    return najit(prikaz) != nullptr;
}

bool CZulpasSeznamyVolby::IsChecked(int prikaz) const
{
    const Seznam* s = najit(prikaz);
    if (!s)
        return false;
    // A row whose question is 0 cannot match here, because najit returned it for a nonzero mode
    // command.
    if (prikaz == s->dotaz)
        return IsDotaz(s->viewId);
    if (const int poradi = poradiSloupce(*s, prikaz); poradi >= 0)
        return (GetSloupce(s->viewId) & kSloupce[poradi]) != 0;
    // Only mode commands are left: 44072 - 44070 = 2 is checked when the mode is 2.
    return GetRezim(s->viewId) == prikaz - s->prvniRezim;
}

void CZulpasSeznamyVolby::Prikaz(int prikaz, platform::SettingsStore& store, const QString& key,
                                 bool zapsat)
{
    const Seznam* s = najit(prikaz);
    if (!s)
        return;
    if (prikaz == s->dotaz) {
        const bool dotaz = !IsDotaz(s->viewId);
        m_dotazy.insert(s->viewId, dotaz);
        if (zapsat)
            store.setDword(key, QLatin1String(s->dotazHodnota), dotaz ? 1 : 0);
        return;
    }
    if (const int poradi = poradiSloupce(*s, prikaz); poradi >= 0) {
        // XOR flips one column and keeps the others: command 44571 has bit 2, so 5 becomes 7, and
        // 5 again next time.
        m_sloupce.insert(s->viewId, quint16(GetSloupce(s->viewId) ^ kSloupce[poradi]));
        return;
    }
    const int rezim = prikaz - s->prvniRezim;
    m_rezimy.insert(s->viewId, rezim);
    if (zapsat)
        store.setDword(key, QLatin1String(s->rezimHodnota), quint32(rezim));
}
