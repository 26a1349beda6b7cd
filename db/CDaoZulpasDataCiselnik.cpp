// The cache of the open firm's user code-list items (table UZIV_CISELNIK): its loads, the
// look-ups by id that read through it, the finds by code and the fills of controls from it.

#include "common/CItemSink.h"
#include "common/CListRowSink.h"
#include "common/VetaPole.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "platform/StringTable.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The name of code-list kind k is string-table entry 11772 + k.
constexpr int kNazevDruhu = 11772;

// The kind of item `FillComboUpravaPlatu` offers.
constexpr quint8 kDruhUpravaPlatu = 11;
// The list of states (countries).
constexpr quint8 kDruhStatu = 2;
// The kind of item `FillComboZvyseniPlatu` offers.
constexpr quint8 kDruhZvyseniPlatu = 12;

// The text the rules' answer names: the item's own for 1, the entry's for an id above 1; none
// when the candidate is not offered or the entry does not exist.
std::optional<QString> TextNabidky(int odpoved, const QString& vlastni)
{
    if (odpoved == 0)
        return std::nullopt;
    if (odpoved == 1)
        return vlastni;
    return platform::StringTables::compiled().find(odpoved);
}

// Counts the added items and remembers the last one's data, for the result of a combo fill.
class PocitadloNabidky
{
public:
    explicit PocitadloNabidky(CItemSink* combo) : m_combo(combo) {}
    void Pridat(const QString& text, quint16 data)
    {
        // An item the combo did not take is not counted, so it cannot become the result.
        if (AddComboItemTextWord(m_combo, text, data) != 0) {
            ++m_pocet;
            m_posledni = data;
        }
    }
    // Gives the item's data only when exactly one was added; none and several both give 0. A
    // single item whose data is 0 looks the same as none.
    int Vysledek() const { return m_pocet == 1 ? m_posledni : 0; }

private:
    CItemSink* m_combo;
    int m_pocet = 0;
    quint16 m_posledni = 0;
};

CAoUzivCiselnik PolozkaRadku(const CDaoUzivCiselnik& rs)
{
    // The code is narrowed to the unsigned 16-bit form in which `findUzivCiselnik` compares it.
    return CAoUzivCiselnik(rs.m_uzc_ciselnik, quint16(rs.m_uzc_kod), rs.m_uzc_stat, rs.m_uzc_text,
                           rs.m_czm_vkod, rs.m_zruseno);
}

} // namespace

void CDaoZulpasDataFirma::LoadUzivCiselniky(qint32 firma)
{
    // The cache serves one firm: another firm's items never answer for this one.
    if (firma != m_uzivCiselnikyFirma) {
        // The items, the flag and the firm change together: a flag left true would make the check
        // below return with an empty cache.
        m_uzivCiselniky.clear();
        m_uzivCiselnikyLoaded = false;
        m_uzivCiselnikyFirma = firma;
    }
    // Single items added by `findUzivCiselnik` do not set the flag, so a partly filled cache still
    // gets its full load here.
    if (m_uzivCiselnikyLoaded)
        return;
    CDaoUzivCiselnik rs(&GetDatabase());
    nacistRadky(rs, CDaoRowValues().Long(QStringLiteral("firma_id"), firma), QString(),
                [&] { AddUzivCiselnik(m_uzivCiselniky, PolozkaRadku(rs)); });
    // A firm without items stays marked as not loaded. Each later call then queries again, and
    // `FillComboUzivCiselnik` takes it as nothing to offer.
    if (!m_uzivCiselniky.empty())
        m_uzivCiselnikyLoaded = true;
}

void CDaoZulpasDataFirma::ReloadUzivCiselniky(qint32 firma)
{
    m_uzivCiselniky.clear();
    // Without this reset `LoadUzivCiselniky` would return at once for the same firm and leave the
    // cache empty.
    m_uzivCiselnikyLoaded = false;
    LoadUzivCiselniky(firma);
}

// Answers from the cache, or reads the single row and adds it, without loading the whole list. The
// pointer leads into the cache: do not keep it across a reload or a call for another firm, as both
// clear the items.
const CAoUzivCiselnik* CDaoZulpasDataFirma::findUzivCiselnik(qint32 firma, quint16 id)
{
    if (firma != m_uzivCiselnikyFirma) {
        m_uzivCiselniky.clear();
        m_uzivCiselnikyLoaded = false;
        m_uzivCiselnikyFirma = firma;
    }
    const auto cached = std::find_if(m_uzivCiselniky.begin(), m_uzivCiselniky.end(),
                                     [id](const CAoUzivCiselnik& p) { return p.GetKod() == id; });
    if (cached != m_uzivCiselniky.end())
        return &*cached;
    CDaoUzivCiselnik rs(&GetDatabase());
    OpenByUzcKod(rs, firma, id);
    // A missing id is not remembered, so asking for it again runs the query again.
    if (rs.IsEOF())
        return nullptr;
    const auto it = AddUzivCiselnik(m_uzivCiselniky, PolozkaRadku(rs));
    // The add reports where the item now lies in the cache; an end iterator means there is no item
    // to point to.
    return it != m_uzivCiselniky.end() ? &*it : nullptr;
}

QString CDaoZulpasDataFirma::GetUzivCiselnikText(qint32 firma, quint16 id)
{
    // Here and in the four getters below, an unknown id gives an empty text, which the caller
    // cannot tell from an item whose text is empty.
    const CAoUzivCiselnik* polozka = findUzivCiselnik(firma, id);
    return polozka ? polozka->GetNazev() : QString();
}

QString CDaoZulpasDataFirma::GetUzivCiselnikZkratka(qint32 firma, quint16 id)
{
    const CAoUzivCiselnik* polozka = findUzivCiselnik(firma, id);
    return polozka ? polozka->GetStatKod() : QString();
}

QString CDaoZulpasDataFirma::GetUzivCiselnikCast(qint32 firma, quint16 id, int cast)
{
    const CAoUzivCiselnik* polozka = findUzivCiselnik(firma, id);
    return polozka ? polozka->GetStatPart(cast) : QString();
}

QString CDaoZulpasDataFirma::GetUzivCiselnikStat(qint32 firma, quint16 id)
{
    const CAoUzivCiselnik* polozka = findUzivCiselnik(firma, id);
    return polozka ? polozka->GetStat() : QString();
}

QString CDaoZulpasDataFirma::GetUzivCiselnikVkod(qint32 firma, quint16 id)
{
    const CAoUzivCiselnik* polozka = findUzivCiselnik(firma, id);
    return polozka ? polozka->GetVkod() : QString();
}

// Searches only what the cache holds and takes no firm, so `LoadUzivCiselniky` must have run for
// the right one. Empty text and no match both give the kind's item 0, and among several matches
// the first in list order wins.
quint16 CDaoZulpasDataFirma::FindUzivCiselnikStat(quint8 druh, const QString& text) const
{
    const quint16 nezadano = CAoUzivCiselnik::MakeKod(druh, 0);
    if (text.isEmpty())
        return nezadano;
    const bool predpona = text.endsWith(u'*');
    // Cutting off the last character is allowed because empty text has already returned. The view
    // is used only for a pattern with the star.
    const QStringView zacatek = QStringView(text).chopped(1);
    for (const CAoUzivCiselnik& polozka : m_uzivCiselniky) {
        if (polozka.GetDruh() != druh)
            continue;
        // "CZ*" matches an item whose `GetStat` starts with "CZ", while "CZ" must equal
        // `GetStatKod` in full. A lone "*" leaves an empty prefix and takes the kind's first item.
        const bool shoda =
            predpona ? polozka.GetStat().startsWith(zacatek) : polozka.GetStatKod() == text;
        if (shoda)
            return polozka.GetKod();
    }
    return nezadano;
}

quint16 CDaoZulpasDataFirma::FindUzivCiselnikVkod(quint8 druh, const QString& text) const
{
    const quint16 nezadano = CAoUzivCiselnik::MakeKod(druh, 0);
    // Without this test an empty text would match the first item that has no `GetVkod` text.
    if (text.isEmpty())
        return nezadano;
    for (const CAoUzivCiselnik& polozka : m_uzivCiselniky) {
        if (polozka.GetDruh() == druh && polozka.GetVkod() == text)
            return polozka.GetKod();
    }
    return nezadano;
}

quint16 CDaoZulpasDataFirma::FindUzivCiselnikCislo(quint8 druh, quint8 cislo) const
{
    for (const CAoUzivCiselnik& polozka : m_uzivCiselniky) {
        if (polozka.GetDruh() == druh && polozka.GetCislo() == cislo)
            return polozka.GetKod();
    }
    // The fallback is the code of number 0, so a number not found looks the same as a search for
    // 0.
    return CAoUzivCiselnik::MakeKod(druh, 0);
}

bool CDaoZulpasDataFirma::ReadVetaUzivCiselnikStat(quint16& kod, quint8 druh, const CAoVeta& veta,
                                                   int index, const CAoImportParam* param) const
{
    // A field that is not given leaves `kod` as it was. A given field without a match still
    // returns true and sets `kod` to the kind's item 0.
    if (!IsVetaPoleZadano(veta, index, param))
        return false;
    kod = FindUzivCiselnikStat(druh, veta.at(index));
    return true;
}

bool CDaoZulpasDataFirma::ReadVetaUzivCiselnikVkod(quint16& kod, quint8 druh, const CAoVeta& veta,
                                                   int index, const CAoImportParam* param) const
{
    if (!IsVetaPoleZadano(veta, index, param))
        return false;
    kod = FindUzivCiselnikVkod(druh, veta.at(index));
    return true;
}

void CDaoZulpasDataFirma::GetUzivCiselnikDruh(quint8 druh, CAoUzivCiselnikList& list) const
{
    // 0 to 255 is the full range of a quint8 number, so no item of the kind is left out.
    GetUzivCiselnikDruhRange(druh, list, 0, 255);
}

void CDaoZulpasDataFirma::GetUzivCiselnikDruhRange(quint8 druh, CAoUzivCiselnikList& list,
                                                   quint8 od, quint8 do_) const
{
    for (const CAoUzivCiselnik& polozka : m_uzivCiselniky) {
        // Both bounds are included. The items are added to what `list` already holds, as it is not
        // cleared here.
        if (polozka.GetDruh() == druh && polozka.GetCislo() >= od && polozka.GetCislo() <= do_)
            AddUzivCiselnik(list, polozka);
    }
}

int CDaoZulpasDataFirma::FillComboUzivCiselnik(CItemSink* combo, qint32 firma, quint8 druh)
{
    LoadUzivCiselniky(firma);
    if (!m_uzivCiselnikyLoaded)
        return 0;
    int pocet = 0;
    quint16 posledni = 0;
    std::vector<const CAoUzivCiselnik*> polozky;
    // Cancelled items are not offered; `AddComboUzivCiselnik` can add one by its code. The
    // pointers lead into the cache, which must not change until the combo is filled.
    for (const CAoUzivCiselnik& polozka : m_uzivCiselniky)
        if (polozka.GetDruh() == druh && polozka.GetZruseno() == 0)
            polozky.push_back(&polozka);
    // The states are looked for by their names, in Czech alphabetical order ("Č" after "C",
    // "Ch" after "H"); "<nezadáno>", item 0, stays first.
    if (druh == kDruhStatu) {
        QCollator cesky{QLocale(QLocale::Czech)};
        std::stable_sort(polozky.begin(), polozky.end(), [&](const auto* a, const auto* b) {
            const bool nulaA = a->GetCislo() == 0;
            const bool nulaB = b->GetCislo() == 0;
            // Reached for any pair; only when exactly one of the two has number 0 does it decide.
            // Number 0 against 5 gives true, 5 against 0 gives false, as a strict ordering
            // requires.
            if (nulaA != nulaB)
                return nulaA;
            return cesky.compare(a->GetNazev(), b->GetNazev()) < 0;
        });
    }
    for (const CAoUzivCiselnik* p : polozky) {
        const CAoUzivCiselnik& polozka = *p;
        if (AddComboItemTextWord(combo, polozka.GetNazev(), polozka.GetKod()) != 0) {
            ++pocet;
            posledni = polozka.GetKod();
        }
    }
    // The same rule as `PocitadloNabidky::Vysledek`: the code of a sole item, otherwise 0.
    return pocet == 1 ? posledni : 0;
}

int CDaoZulpasDataFirma::FillComboUpravaPlatu(CItemSink* combo, const NabidkaPravidel& pravidla)
{
    // The empty function means no tariff is asked, so the rules alone decide.
    return fillComboPravidla(combo, pravidla, {}, kDruhUpravaPlatu);
}

int CDaoZulpasDataFirma::FillComboZvyseniPlatu(
    CItemSink* combo, const NabidkaPravidel& pravidla,
    const std::function<bool(quint8 cislo)>& tarifPouziva)
{
    return fillComboPravidla(combo, pravidla, tarifPouziva, kDruhZvyseniPlatu);
}

int CDaoZulpasDataFirma::fillComboPravidla(CItemSink* combo, const NabidkaPravidel& pravidla,
                                           const std::function<bool(quint8 cislo)>& tarifPouziva,
                                           quint8 druh)
{
    // The cache may be serving another firm, so it is first brought to the current one.
    LoadUzivCiselniky(aktualniFirma());
    PocitadloNabidky nabidka(combo);
    for (const CAoUzivCiselnik& polozka : m_uzivCiselniky) {
        if (polozka.GetDruh() != druh)
            continue;
        // The rules are asked by the item's number within its kind, not by its full code; the
        // combo stores the full code.
        std::optional<QString> text = TextNabidky(pravidla(polozka.GetCislo()), polozka.GetNazev());
        // An item the rules turn down is still offered, under its own name, when the tariff uses
        // it. The function is tested first because calling an empty std::function throws.
        if (!text && tarifPouziva && tarifPouziva(polozka.GetCislo()))
            text = polozka.GetNazev();
        if (text)
            nabidka.Pridat(*text, polozka.GetKod());
    }
    return nabidka.Vysledek();
}

int CDaoZulpasDataFirma::FillComboTarifTabulky(CItemSink* combo,
                                               const NabidkaPravidel& pravidla) const
{
    PocitadloNabidky nabidka(combo);
    // The order here is the order in the combo, with table 7 first; 5 is not offered.
    for (quint8 tabulka : {7, 0, 1, 2, 3, 4, 6}) {
        // A table kind has no text of its own: only an entry of the rules names it.
        const int odpoved = pravidla(tabulka);
        if (odpoved <= 1)
            continue;
        if (const std::optional<QString> text = TextNabidky(odpoved, QString()))
            nabidka.Pridat(*text, tabulka);
    }
    return nabidka.Vysledek();
}

int CDaoZulpasDataFirma::AddComboUzivCiselnik(CItemSink* combo, quint8 druh, quint16 kod) const
{
    for (const CAoUzivCiselnik& polozka : m_uzivCiselniky) {
        // A code of another kind adds nothing, even when the item exists.
        if (polozka.GetDruh() == druh && polozka.GetKod() == kod) {
            AddComboItemTextWord(combo, polozka.GetNazev(), kod);
            break;
        }
    }
    // The result is 0 whether or not an item was added.
    return 0;
}

int CDaoZulpasDataFirma::FillListUzivCiselniky(CListRowSink* list, int image) const
{
    int radek = 0;
    auto it = m_uzivCiselniky.begin();
    while (it != m_uzivCiselniky.end()) {
        const quint8 druh = it->GetDruh();
        int pocet = 0;
        // Counts a run of neighbouring items of one kind, so the list must keep each kind
        // together. Kinds 2, 2, 2, 11 give two rows with counts 3 and 1, and the result is 2.
        for (; it != m_uzivCiselniky.end() && it->GetDruh() == druh; ++it)
            ++pocet;
        // The run has already been passed over, so skipping kind 0 here cannot loop for ever.
        if (druh == 0)
            continue;
        // The row's name for kind 2 is entry 11772 + 2 = 11774. A refused row ends the fill with
        // 0, even if earlier rows are already in the list.
        if (SetListItem(list, radek, 0, platform::tr(kNazevDruhu + druh), druh, image) < 0)
            return 0;
        SetListItem(list, radek, 1, QString::number(pocet));
        ++radek;
    }
    return radek;
}
