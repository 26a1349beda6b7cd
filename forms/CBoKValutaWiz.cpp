/*
 * Holds one currency with its rate for a month, checks it and stores it through the currency
 * state. The fields come from LoadValuta, from a text record or from a table row; the last two
 * look the code up through NajitValutu. m_cislo links the steps: 0 means a currency that Save has
 * to add, another value the one it updates. Validate has to pass before Save, which converts the
 * rate and the exponent without checking their range.
 */
#include "forms/CBoKValutaWiz.h"

#include "common/CAoObdobiInline.h"
#include "common/Language.h"
#include "common/Money.h"
#include "common/VetaPole.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/base/CAoValutyInfo.h"
#include "payroll/base/CAoValutyXDbfStru.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"

#include <limits>

namespace {

constexpr double kMilion = 1000000.0;
constexpr int kPocetJednotek = 4;

// Above every exponent, so that the check refuses it.
constexpr quint16 kNeplatneJednotky = 0xFFFF;

// The unit exponent of a number of pieces: 0 for none, an invalid one for a number that is not
// 1, 10, 100 or 1 000 (a rate for 7 pieces cannot be stored as a power of ten).
quint16 exponentJednotek(qint32 kusy)
{
    // 100 gives exponent 2. The loop ends after 1 000, so 10 000 is refused just as 7 or a
    // negative count is.
    qint32 mocnina = 1;
    for (quint16 exponent = 0; exponent < kPocetJednotek; ++exponent, mocnina *= 10) {
        if (kusy == mocnina)
            return exponent;
    }
    return kusy == 0 ? 0 : kNeplatneJednotky;
}

} // namespace

CBoKValutaWiz::CBoKValutaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKValutaWiz::SetDefaults();
}

void CBoKValutaWiz::SetDefaults()
{
    // A new currency's rate belongs to the processed month, which the caption names.
    m_obdobi = GetKontext().GetCasovyStav() ? GetKontext().GetAktualniObdobi() : CAoObdobi();
    m_kod.clear();
    m_nazev.clear();
    m_nazevUlozeny.clear();
    m_kurz = 0.0;
    m_jednotky = 0;
    m_kodUlozeny.clear();
    m_cislo = 0;
}

int CBoKValutaWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

void CBoKValutaWiz::LoadValuta(quint16 cislo, const CAoObdobi& obdobi)
{
    m_obdobi = obdobi;
    m_cislo = cislo;
    m_historie.clear();
    if (!GetKontext().GetCasovyStav())
        return;
    const CBoValutyStav& valuty = GetKontext().GetValutyStav();
    valuty.GetValutaText(cislo, m_kod, m_nazev);
    m_kodUlozeny = m_kod;
    m_nazevUlozeny = m_nazev;
    CAoValutyInfo kurzy;
    valuty.GetValutaInfo(cislo, kurzy);
    CAoObdobi mesic = obdobi;
    // Step 0 is the edited month, and steps 1 to 12 go into the history. Months without a rate get
    // no entry there, so the history may hold fewer than twelve.
    for (int i = 0; i <= 12; ++i, mesic.Prev()) {
        const quint16 klic = GetObdobiKod(mesic);
        const qint32 kurz = kurzy.GetKurzCislo(klic);
        if (kurz == 0)
            continue;
        if (i == 0) {
            // Stored millionths become crowns: 25340000 gives 25.34.
            m_kurz = double(kurz) / kMilion;
            m_jednotky = kurzy.GetJedn(klic);
        } else {
            m_historie[mesic] = CAoMesValutyInfo(kurzy.GetJedn(klic), kurz);
        }
    }
}

// Decides between updating and adding by the code alone. The stored name goes to m_nazevUlozeny
// and not to m_nazev, so a name read from a text record stays and Save writes it over the stored
// one.
void CBoKValutaWiz::NajitValutu()
{
    m_cislo = 0;
    if (!GetKontext().GetCasovyStav())
        return;
    const CBoValutyStav& valuty = GetKontext().GetValutyStav();
    m_cislo = valuty.FindValutaByZkod(m_kod);
    if (m_cislo == 0)
        return;
    QString kod;
    valuty.GetValutaText(m_cislo, kod, m_nazevUlozeny);
    m_kodUlozeny = m_kod;
}

void CBoKValutaWiz::LoadFromVeta(const CAoVeta& veta)
{
    // A short record reads its missing fields as empty, which the checks then refuse.
    CAoVeta pole = veta;
    m_obdobi.SetFromDatumInt(ParseLong(GetVetaPole(pole, 1), 0));
    m_nazev = GetVetaPole(pole, 3);
    m_jednotky = exponentJednotek(ParseLong(GetVetaPole(pole, 4), 0));
    m_kod = GetVetaPole(pole, 5);
    m_kurz = double(ParseLong(GetVetaPole(pole, 6), 0)) / kMilion;
    NajitValutu();
}

void CBoKValutaWiz::LoadFromDbf(const CAoValutyXDbfStru& radek)
{
    m_obdobi = GetKontext().GetCasovyStav() ? GetKontext().GetObdobi() : CAoObdobi();
    m_kod = radek.iso.trimmed();
    m_kurz = radek.newk;
    m_jednotky = exponentJednotek(RoundToInt(radek.mnoz));
    // The lookup sets m_cislo and the stored name, which the choice of name below reads.
    NajitValutu();
    // The table has no names: a new currency is named by its code, a known one keeps its name.
    m_nazev = m_cislo != 0 ? m_nazevUlozeny : m_kod;
}

int CBoKValutaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_kod.isEmpty())
        return kChybaKod;
    if (m_nazev.isEmpty())
        return kChybaNazev;
    if (m_kurz == 0.0)
        return kChybaKurz;
    if (m_kurz < 0.0)
        return kChybaZapornyKurz;
    // The greatest rate is 2147.483647, or 2147483647 millionths; the extra half admits what still
    // rounds down to it. Being negated, the test also refuses a NaN, which passes the two
    // comparisons with zero above.
    if (!(m_kurz * kMilion < double(std::numeric_limits<qint32>::max()) + 0.5))
        return kChybaKurzVelky;
    if (m_jednotky >= kPocetJednotek)
        return kChybaJednotky;
    if (!IsPlatneObdobi(m_obdobi))
        return kChybaObdobi;
    if (!GetKontext().GetCasovyStav())
        return kKodBezZpravy;
    const CBoValutyStav& valuty = GetKontext().GetValutyStav();
    // An update needs no new number, so a full list stops additions only. Past 65535 the next
    // number would wrap to 0, which stands for a new currency.
    if (m_cislo == 0 && valuty.GetMaxValutaCislo() == std::numeric_limits<quint16>::max())
        return kChybaPlnySeznam;
    const quint16 stejna = valuty.FindValutaByZkodNazev(m_kod, m_nazev);
    if (stejna != 0 && stejna != m_cislo)
        return kChybaKodNazevExistuje;
    // The code alone is tried after the pair, so that a match of both code and name gets its own
    // result. A number found by NajitValutu comes up again here and passes.
    const quint16 prvni = valuty.FindValutaByZkod(m_kod);
    if (prvni != 0 && prvni != m_cislo)
        return kVarovaniKodExistuje;
    return 0;
}

int CBoKValutaWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    CBoValutyStav& valuty = GetKontext().GetValutyStav();
    if (m_cislo == 0 && valuty.GetMaxValutaCislo() == std::numeric_limits<quint16>::max())
        return kChybaPlnySeznam;
    ZapisVTransakci(*stav, [&] {
        if (m_cislo != 0) {
            valuty.UpdateValutaText(m_cislo, m_kod, m_nazev);
        } else {
            // The number is kept in the member, so a second Save updates this currency instead of
            // adding it again.
            m_cislo = quint16(valuty.GetMaxValutaCislo() + 1);
            valuty.AddValuta(m_cislo, m_kod, m_nazev, true);
        }
        valuty.SetValutaMes(m_cislo, GetObdobiKod(m_obdobi), quint8(m_jednotky),
                            RoundToInt(m_kurz * kMilion), true);
        return true;
    });
    m_kodUlozeny = m_kod;
    m_nazevUlozeny = m_nazev;
    SetModified(false);
    return 0;
}

int CBoKValutaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (controlId != kIdJednotky || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (prvek && prvek->m_polozky.isEmpty()) {
        static constexpr const char16_t* kTexty[kPocetJednotek] = {u"1", u"10", u"100", u"1 000"};
        for (int exponent = 0; exponent < kPocetJednotek; ++exponent) {
            QString text = QString::fromUtf16(kTexty[exponent]);
            LoadStringJazyk(text, 6826 + exponent, 1);
            prvek->m_polozky.append(text);
            // The box carries the exponent and not the pieces: the text for 100 has the value 2.
            prvek->m_data.append(exponent);
        }
    }
    return 1;
}
