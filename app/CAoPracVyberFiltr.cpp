/*
 * Holds the criteria of an employee pre-selection and moves them between memory and one section of
 * the profile's settings. Reset gives the neutral state that Load starts from and IsActive
 * measures against. Load and Save each hand their own lambdas to one shared walk over the fields,
 * so reading and writing agree on names and types. Dates are converted to numbers and back on the
 * way, and the negation word is handled beside the walk.
 */
#include "app/CAoPracVyberFiltr.h"

#include "platform/COleDateTimeInline.h"
#include "platform/SettingsStore.h"

namespace {

const QString kVyberFiltrSekce = QStringLiteral("VYBER_PRAC");

COleDateTime VyberFiltrNullDatum()
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::null);
    return datum;
}

// Dates are kept as YYYYMMDD, 0 for none.
quint32 VyberFiltrDatumCislo(const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return 0;
    // 5 March 2024 becomes 2024 * 10000 + 3 * 100 + 5 = 20240305; a time of day is dropped.
    return quint32(datum.GetYear() * 10000 + datum.GetMonth() * 100 + datum.GetDay());
}

COleDateTime VyberFiltrCisloDatum(quint32 cislo)
{
    COleDateTime datum = VyberFiltrNullDatum();
    if (cislo == 0)
        return datum;
    // 20240305 splits into 2024, 202403 % 100 = 3 and 5. Parts that SetDate refuses give a null
    // date, so a damaged setting reads as no date.
    if (!datum.SetDate(int(cislo / 10000), int(cislo / 100 % 100), int(cislo % 100)))
        datum.SetStatus(COleDateTime::null);
    return datum;
}

bool VyberFiltrPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

CAoPracVyberFiltr::CAoPracVyberFiltr()
{
    Reset();
}

void CAoPracVyberFiltr::Reset()
{
    m_jmeno.clear();
    m_rCislo.clear();
    m_osCisla.clear();
    m_pkCisla.clear();
    // Off is -1 here because 0 counts as a chosen kind: IsActive tests both with >= 0.
    m_druh = m_druh07 = -1;
    m_utvar = m_zdroj = m_stredisko = m_cinnost = m_zakazka = 0;
    m_prZKAndOr = m_prUkonceno = m_presVlastni = m_tridit = m_descending = 0;
    m_negVyber = 0;
    for (COleDateTime* datum :
         {&m_prZacat1, &m_prZacat2, &m_prKonec1, &m_prKonec2, &m_prZamPOd, &m_prZamPDo})
        *datum = VyberFiltrNullDatum();
}

bool CAoPracVyberFiltr::IsActive() const
{
    // m_prZKAndOr, m_prUkonceno, m_presVlastni, the sorting and the negation bits are not tested,
    // so a filter that sets nothing else counts as inactive.
    return !m_jmeno.isEmpty() || !m_rCislo.isEmpty() || !m_osCisla.isEmpty() ||
           !m_pkCisla.isEmpty() || m_druh >= 0 || m_druh07 >= 0 || m_utvar || m_zdroj ||
           m_stredisko || m_cinnost || m_zakazka || VyberFiltrPlatne(m_prZacat1) ||
           VyberFiltrPlatne(m_prZacat2) || VyberFiltrPlatne(m_prKonec1) ||
           VyberFiltrPlatne(m_prKonec2) || VyberFiltrPlatne(m_prZamPOd) ||
           VyberFiltrPlatne(m_prZamPDo);
}

namespace {

// The stored values of the filter by their setting names, in the order they are kept; the
// same walk reads and writes them.
template <typename Filtr, typename Text, typename Cislo, typename Datum>
void vyberFiltrHodnoty(Filtr& f, Text text, Cislo cislo, Datum datum)
{
    // Save passes a const filter and Load a mutable one, and Filtr is deduced to fit either.
    // Changing a name here orphans the values already stored under it.
    text("Jmeno", f.m_jmeno);
    text("RCislo", f.m_rCislo);
    text("OsCisla", f.m_osCisla);
    text("PkCisla", f.m_pkCisla);
    cislo("Druh", f.m_druh);
    cislo("Druh07", f.m_druh07);
    cislo("Utvar", f.m_utvar);
    cislo("Zdroj", f.m_zdroj);
    cislo("Stredisko", f.m_stredisko);
    cislo("Cinnost", f.m_cinnost);
    cislo("Zakazka", f.m_zakazka);
    datum("PrZacat1", f.m_prZacat1);
    datum("PrZacat2", f.m_prZacat2);
    cislo("PrZKAndOr", f.m_prZKAndOr);
    datum("PrKonec1", f.m_prKonec1);
    datum("PrKonec2", f.m_prKonec2);
    datum("PrZamPOd", f.m_prZamPOd);
    datum("PrZamPDo", f.m_prZamPDo);
    cislo("PrUkonceno", f.m_prUkonceno);
    cislo("PresVlastni", f.m_presVlastni);
    cislo("Tridit", f.m_tridit);
    cislo("Descending", f.m_descending);
}

} // namespace

void CAoPracVyberFiltr::Load(const platform::SettingsStore& store, const QString& profileKey)
{
    // Has to come first: the text and number readers below pass the field's present value as the
    // default for a missing setting.
    Reset();
    const QString key = profileKey + u'\\' + kVyberFiltrSekce;
    const auto text = [&](const char* name, QString& cil) {
        cil = store.readText(key, QLatin1String(name), cil);
    };
    const auto cislo = [&](const char* name, qint32& cil) {
        // A kind of -1 goes through the unsigned store as 0xFFFFFFFF and comes back as -1.
        cil = qint32(store.readDword(key, QLatin1String(name), quint32(cil)));
    };
    const auto datum = [&](const char* name, COleDateTime& cil) {
        cil = VyberFiltrCisloDatum(store.readDword(key, QLatin1String(name), 0));
    };
    vyberFiltrHodnoty(*this, text, cislo, datum);
    m_negVyber = store.readDword(key, QStringLiteral("NegVyber"), 0);
    // A stored sort kind outside 0 to 5, such as 7, falls back to 0.
    if (m_tridit < 0 || m_tridit > kTriditMax)
        m_tridit = 0;
}

bool CAoPracVyberFiltr::Save(platform::SettingsStore& store, const QString& profileKey,
                             bool writable) const
{
    if (!writable)
        return false;
    const QString key = profileKey + u'\\' + kVyberFiltrSekce;
    bool ok = true;
    const auto text = [&](const char* name, const QString& hodnota) {
        // The write stands left of && so that it still runs after an earlier failure, while ok
        // stays false.
        ok = store.setText(key, QLatin1String(name), hodnota) && ok;
    };
    const auto cislo = [&](const char* name, qint32 hodnota) {
        ok = store.setDword(key, QLatin1String(name), quint32(hodnota)) && ok;
    };
    const auto datum = [&](const char* name, const COleDateTime& hodnota) {
        ok = store.setDword(key, QLatin1String(name), VyberFiltrDatumCislo(hodnota)) && ok;
    };
    vyberFiltrHodnoty(*this, text, cislo, datum);
    cislo("NegVyber", qint32(m_negVyber));
    return ok;
}
