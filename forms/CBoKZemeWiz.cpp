/*
 * Holds one country with its coefficient and relation for one month, loaded by number or from a
 * text record, checks it and stores it through the currency state. m_cislo decides how Save works:
 * 0 adds a country under the next number, another value updates that country. The relation can be
 * calculated from m_koef and the rate of m_valuta in the month of m_obdobi. Save repeats only the
 * check for a free number, so the field checks of Validate have to run before it.
 */
#include "forms/CBoKZemeWiz.h"

#include "common/CAoObdobiInline.h"
#include "common/CItemList.h"
#include "common/VetaPole.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/base/CAoValutyInfo.h"
#include "payroll/base/CAoZemePKInfo.h"
#include "payroll/base/KlicePolozek.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

CBoKZemeWiz::CBoKZemeWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKZemeWiz::SetDefaults();
}

void CBoKZemeWiz::SetDefaults()
{
    // A new country's values belong to the processed month, which the caption names.
    m_obdobi = GetKontext().GetCasovyStav() ? GetKontext().GetAktualniObdobi() : CAoObdobi();
    m_cislo = 0;
    m_nazev.clear();
    m_mesto.clear();
    m_valuta = 0;
    m_koef = 1.0;
    m_relace = 1.0;
}

int CBoKZemeWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

void CBoKZemeWiz::LoadZeme(quint16 cislo, const CAoObdobi& obdobi)
{
    m_obdobi = obdobi;
    m_cislo = cislo;
    // Zeros instead of the defaults of 1.0: a month without figures then shows none, and Validate
    // refuses it until they are entered.
    m_koef = 0.0;
    m_relace = 0.0;
    m_historie.clear();
    if (!GetKontext().GetCasovyStav())
        return;
    CAoZemePKInfo zeme;
    if (!GetKontext().GetValutyStav().FindZeme(cislo, zeme))
        return;
    m_nazev = zeme.nazev;
    m_mesto = zeme.mesto;
    m_valuta = zeme.valuta;
    CAoObdobi mesic = obdobi;
    // Step 0 is the month asked for, steps 1 to 12 go back from it: for March 2024 the last one is
    // March 2023.
    for (int i = 0; i <= 12; ++i, mesic.Prev()) {
        const quint16 klic = GetObdobiKod(mesic);
        const double koef = zeme.GetKoef(klic);
        // A coefficient of 0 means the month has no figures, so the history can have gaps and
        // holds at most twelve entries.
        if (koef == 0.0)
            continue;
        if (i == 0) {
            m_koef = koef;
            m_relace = zeme.GetRelace(klic);
        } else {
            m_historie[mesic] = CAoMesZemePKInfo(koef, zeme.GetRelace(klic));
        }
    }
}

void CBoKZemeWiz::LoadFromVeta(const CAoVeta& veta)
{
    // A short record reads its missing fields as empty, which the checks then refuse.
    CAoVeta pole = veta;
    m_obdobi.SetFromDatumInt(ParseLong(GetVetaPole(pole, 1), 0));
    m_nazev = GetVetaPole(pole, 2);
    m_mesto = GetVetaPole(pole, 3);
    m_koef = ParseDouble(GetVetaPole(pole, 5), 0.0);
    m_relace = ParseDouble(GetVetaPole(pole, 6), 0.0);
    if (!GetKontext().GetCasovyStav())
        return;
    const CBoValutyStav& valuty = GetKontext().GetValutyStav();
    // The currency is found before the relation is calculated, because SpocitejRelaci takes its
    // rate from m_valuta.
    m_valuta = valuty.FindValutaByZkod(GetVetaPole(pole, 4));
    // A relation given in the record is kept; only a zero one is calculated, and only for a valid
    // month.
    if (m_relace == 0.0 && IsPlatneObdobi(m_obdobi))
        SpocitejRelaci(GetObdobiKod(m_obdobi));
    // 0 when no country matches, which makes Save add a new one.
    m_cislo = valuty.FindZemeByName(m_nazev, m_mesto);
    // The file's fields come trimmed; a country found by them keeps its texts as stored (the
    // home country of a new firm has "Praha " with a blank), so a file read back changes nothing.
    CAoZemePKInfo zeme;
    if (m_cislo != 0 && valuty.FindZeme(m_cislo, zeme)) {
        m_nazev = zeme.nazev;
        // The stored capital is taken only when it differs from the record's by outer blanks
        // alone; otherwise the record's capital stays and Save writes it.
        if (zeme.mesto.trimmed() == m_mesto)
            m_mesto = zeme.mesto;
    }
}

void CBoKZemeWiz::SpocitejRelaci(quint16 mesic)
{
    if (!GetKontext().GetCasovyStav())
        return;
    CAoValutyInfo kurzy;
    if (!GetKontext().GetValutyStav().GetValutaInfo(m_valuta, kurzy) ||
        kurzy.GetKurzCislo(mesic) == 0)
        return;
    const double kurz = kurzy.GetKurz(mesic);
    // A coefficient of 1.5 at a rate of 25 gives 0.06. A zero rate gives 0 instead of a division
    // by zero, and Validate then refuses the relation.
    m_relace = kurz == 0.0 ? 0.0 : m_koef / kurz;
}

int CBoKZemeWiz::OnVypocet(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    // While the form is being loaded nothing is calculated; otherwise opening it would replace the
    // stored relation and mark the data as modified.
    if (smer != kSmerLoad) {
        SpocitejRelaci(GetObdobiKod(m_obdobi));
        MarkModified();
    }
    return 0;
}

// Returns the first failed check only, in the order below, so one message is reported at a time.
int CBoKZemeWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_nazev.isEmpty())
        return kChybaNazev;
    if (m_mesto.isEmpty())
        return kChybaMesto;
    if (m_valuta == 0)
        return kChybaValuta;
    // Written as a negation so that a NaN is refused too; it would slip through a test for m_koef
    // <= 0.
    if (!(m_koef > 0.0))
        return kChybaKoeficient;
    if (m_koef > kNejvetsiKoeficient)
        return kChybaKoeficientVelky;
    if (!(m_relace > 0.0))
        return kChybaRelace;
    if (!IsPlatneObdobi(m_obdobi))
        return kChybaObdobi;
    if (!GetKontext().GetCasovyStav())
        return kKodBezZpravy;
    // Only a new country needs a number, so an existing one can still be saved when the numbers
    // have run out.
    if (m_cislo == 0 &&
        GetKontext().GetValutyStav().GetMaxZemeCislo() == std::numeric_limits<quint16>::max())
        return kChybaPlnySeznam;
    return 0;
}

int CBoKZemeWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    CBoValutyStav& valuty = GetKontext().GetValutyStav();
    // Guards the cast below: 65535 + 1 would turn into 0, the value that stands for a new country.
    if (m_cislo == 0 && valuty.GetMaxZemeCislo() == std::numeric_limits<quint16>::max())
        return kChybaPlnySeznam;
    // The country and its month figures are written inside one transaction, the country first
    // because the figures refer to its number.
    ZapisVTransakci(*stav, [&] {
        if (m_cislo != 0) {
            valuty.UpdateZeme(m_cislo, m_nazev, m_mesto, m_valuta);
        } else {
            // The number stays in m_cislo, so a second Save updates this country instead of adding
            // it again.
            m_cislo = quint16(valuty.GetMaxZemeCislo() + 1);
            valuty.AddZeme(m_cislo, m_nazev, m_mesto, m_valuta, true);
        }
        valuty.SetZemeMes(m_cislo, GetObdobiKod(m_obdobi), m_koef, m_relace, true);
        return true;
    });
    SetModified(false);
    return 0;
}

int CBoKZemeWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (controlId != kIdValuta || !IsWindowValid(okno) || !GetKontext().GetCasovyStav())
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A filled list is kept, and the result is 1 all the same.
    if (prvek && prvek->m_polozky.isEmpty()) {
        CItemList valuty;
        GetKontext().GetValutyStav().FillValutaCombo(&valuty);
        // The list is sorted by its text, "CZK (koruna česká)" before "EUR (euro)", whatever
        // the currencies' numbers.
        std::vector<int> poradi(static_cast<std::size_t>(valuty.Count()));
        // Positions are sorted, not texts, so each text stays with its currency code: with EUR at
        // 0 and CZK at 1 the order becomes 1, 0.
        std::iota(poradi.begin(), poradi.end(), 0);
        std::stable_sort(poradi.begin(), poradi.end(), [&valuty](int a, int b) {
            return CompareKlicNoCase({valuty.Text(a)}, {valuty.Text(b)}) < 0;
        });
        for (const int i : poradi) {
            prvek->m_polozky.append(valuty.Text(i));
            prvek->m_data.append(qint32(valuty.Code(i)));
        }
    }
    return 1;
}
