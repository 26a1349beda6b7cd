/*
 * Carries a person's supplementary data between the payroll engine and the form: education,
 * telephones, driving groups, notes, the temporary address and the credited experience.
 * LoadFromStroj fills the members from the engine's person, and Save writes them back, storing the
 * address first because the person refers to it by id. The experience credit takes its own path:
 * its callbacks go through UlozitZapocet, which checks and stores the value at once, without
 * waiting for Save. LoadFromVeta fills part of the same members from an exchange record instead.
 */
#include "forms/CBoKPersonWiz.h"

#include "common/AdresarProgramu.h"
#include "common/CAoAdresa.h"
#include "common/CAoPerson.h"
#include "common/CAoPracovnik.h"
#include "common/CItemSink.h"
#include "common/Datum.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKPracAdresaWiz.h"
#include "forms/KlasifikaceVyber.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/VetaCiselnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/PoziceIntervalu.h"
#include "payroll/rules/RodneCisloKlice.h"

#include <QFile>
#include <QXmlStreamReader>
#include <vector>

namespace {

constexpr quint8 kPersonDruhVzdelani = 14;
constexpr quint8 kPersonDruhObor = 16;
// Years and days packed as years x 512 + days.
constexpr quint32 kPersonRok = 512;

// Null when the form's context has no period state. Save and the credit methods then return 0 and
// do nothing.
CBoMzdyStroj* personStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

bool personPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The position in this array is the stored telephone type, as SetupControl numbers the items from
// 0. New texts belong at the end; reordering would change the meaning of values already stored.
const char* const kPersonTypyTelefonu[] = {"<Nezadáno>",
                                           "Osobní",
                                           "Osobní fax",
                                           "Osobní mobilní telefon",
                                           "Zaměstnání - linka",
                                           "Zaměstnání - mobilní telefon",
                                           "telefon na trvalé adrese",
                                           "telefon na přechodné adrese"};

} // namespace

CBoKPersonWiz::CBoKPersonWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adresaWiz(m_adresa, this, param)
{
    m_adresaWiz.SetControlIds(kIdCisDomTyp, kIdStat, 0);
    CBoKPersonWiz::SetDefaults();
}

QString CBoKPersonWiz::NajitTextKkov(const QString& cesta, const QString& kod)
{
    // An attribute that is absent reads as empty, so an empty code would match the first element
    // without KOD.
    if (kod.isEmpty())
        return {};
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&soubor);
    // The loop also ends on malformed XML, since atEnd() is true after a parse error; the text
    // then stays empty. Element names are not looked at, and the first matching KOD wins.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.attributes().value(QLatin1String("KOD")) == kod)
            return xml.attributes().value(QLatin1String("TEXT")).toString();
    }
    return {};
}

void CBoKPersonWiz::SetDefaults()
{
    m_predchozi.clear();
    m_vzdelani = CAoPerson::kVzdelaniNezadano;
    m_kkov.clear();
    m_kkovText.clear();
    m_obor = CAoPerson::kOborNezadan;
    m_telefon1.clear();
    m_telefon1Typ = 0;
    m_telefon2.clear();
    m_telefon2Typ = 0;
    m_vojak = 0;
    m_skupiny.fill(0);
    m_osdata.clear();
    m_poznamka.clear();
    m_adresaEldp = 0;
    m_zapocetDatum = InitDatumNull();
    m_zapocet = 0;
    m_vypocetDatum = InitDatumNull();
    m_vypocet = 0;
    m_adresa.Reset();
    m_adresa.SetAdresaIds(true, false);
    m_bVyplnena = false;
}

void CBoKPersonWiz::LoadFromStroj(CBoMzdyStroj& stroj)
{
    // Needed before the copying: when the engine has no temporary address, the address fields are
    // not overwritten below and would keep those of the person shown before.
    SetDefaults();
    const CAoPerson& p = stroj.m_person;
    m_predchozi = p.predchozi;
    m_vzdelani = p.osd_vzdel_kod;
    m_kkov = p.osd_jkov;
    m_obor = p.osd_oborv_kod;
    m_telefon1 = p.osd_telefon1;
    m_telefon1Typ = p.osd_telefon1_typ;
    m_telefon2 = p.osd_telefon2;
    m_telefon2Typ = p.osd_telefon2_typ;
    m_vojak = p.osd_vojak;
    // The order A, B, C, D, E, T is fixed by position: Save hands the same indexes back to
    // SetSkupRidic.
    m_skupiny = {p.IsSkupA(), p.IsSkupB(), p.IsSkupC(), p.IsSkupD(), p.IsSkupE(), p.IsSkupT()};
    m_osdata = p.osdata;
    m_poznamka = p.poznamka;
    m_adresaEldp = p.prech_adr_eldp ? 1 : 0;
    if (const CAoAdresa* prechodna = stroj.FindAdresaOsoby())
        m_adresa.SetAdresa(*prechodna, false);
    m_adresa.SetAdresaIds(true, false);
    NacistZapocet(stroj);
    // Without a code there is no text to look up, nor a classification file to find (which
    // may mean reading the code-list folder).
    m_kkovText = m_kkov.isEmpty()
                     ? QString()
                     : NajitTextKkov(GetCestaKlasifikace(QLatin1String(kSouborKkov)), m_kkov);
    // Comes last because it judges from the loaded address whether one is filled in.
    AfterLoad();
}

void CBoKPersonWiz::NacistZapocet(const CBoMzdyStroj& stroj)
{
    const CAoPracovnik& p = stroj.m_pracovnik;
    m_zapocetDatum = p.zap_puv_datum;
    // Packs the credit into one number: 5 years and 40 days become 5 x 512 + 40 = 2600, which
    // UlozitZapocet splits again by division and remainder. Negative days count as 0, since
    // converted to unsigned they would spill into the years.
    m_zapocet = quint32(p.zap_puv_roku) * kPersonRok + quint32(qMax<qint16>(p.zap_puv_dnu, 0));
    m_vypocetDatum = p.zapocet_datum;
    m_vypocet = quint32(p.zapocet_roku) * kPersonRok + quint32(qMax<qint16>(p.zapocet_dnu, 0));
}

void CBoKPersonWiz::AfterLoad()
{
    m_bVyplnena = ::IsAdresaVyplnena(m_adresa);
    m_adresaWiz.AfterLoad();
}

int CBoKPersonWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    m_bVyplnena = ::IsAdresaVyplnena(m_adresa);
    // The temporary address is optional: an empty one passes, and only a filled one is checked.
    return m_bVyplnena ? m_adresa.Validate(*this) : 0;
}

int CBoKPersonWiz::Save(int)
{
    if (IsReadOnly() || IsDeleteMode())
        return 0;
    CBoMzdyStroj* stroj = personStroj(GetKontext());
    if (!stroj)
        return 0;
    // Worked out again, so that the decision below rests on the fields as they are now and not on
    // an earlier Validate.
    m_bVyplnena = ::IsAdresaVyplnena(m_adresa);
    qint32 prechodna = stroj->m_person.prech_adr;
    // A temporary address typed for the first time is added; an existing one is changed,
    // also when emptied.
    if (m_bVyplnena || (prechodna != 0 && stroj->GetAdresa(prechodna))) {
        m_adresa.trv_adr_prac = 0;
        // A failed address save returns before the person is touched, so none of the person's
        // fields are changed.
        if (const int chyba = m_adresa.SaveAdresaStroj(*stroj))
            return chyba;
        // Read after the save, so that a newly added address replaces the id 0 the person had
        // until now. When the block is skipped, the person keeps the id as it was.
        prechodna = m_adresa.adresa_id;
    }
    CAoPerson& p = stroj->m_person;
    // Returns the six groups packed into one byte, which Set below takes as an argument.
    const quint8 skupiny = p.SetSkupRidic(m_skupiny[0], m_skupiny[1], m_skupiny[2], m_skupiny[3],
                                          m_skupiny[4], m_skupiny[5]);
    p.Set(m_vzdelani, m_obor, m_kkov, skupiny, m_telefon1, m_telefon1Typ, m_telefon2, m_telefon2Typ,
          m_vojak, m_adresaEldp != 0, prechodna, m_osdata, m_predchozi);
    p.SetPoznamka(m_poznamka, false);
    return 0;
}

int CBoKPersonWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    // The address block gets the first chance at each control; only what it does not handle is
    // looked at here.
    if (m_adresaWiz.SetupControl(okno, controlId, typ))
        return 1;
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    if (controlId != kIdVzdelani && controlId != kIdObor && controlId != kIdTelefon1Typ &&
        controlId != kIdTelefon2Typ && controlId != kIdVojak)
        return 0;
    // A list is filled once. Filling it again would double its items.
    if (!prvek->m_polozky.isEmpty())
        return 1;
    KontrolaPrvekSink sink(*prvek);
    if (controlId == kIdVojak) {
        AddComboItemTextWord(&sink, QStringLiteral("Voják"), 1);
        AddComboItemTextWord(&sink, QStringLiteral("Nevoják"), 0);
    } else if (controlId == kIdTelefon1Typ || controlId == kIdTelefon2Typ) {
        quint16 typTelefonu = 0;
        for (const char* text : kPersonTypyTelefonu)
            AddComboItemTextWord(&sink, QString::fromUtf8(text), typTelefonu++);
    } else if (CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
               data && GetKontext().GetCasovyStav()) {
        // These two lists come from the firm's own code lists and need both the database and the
        // period state. Without them the combo stays empty, and a later call tries again because
        // of the test for existing items above.
        data->FillComboUzivCiselnik(&sink, GetKontext().GetFirmaId(),
                                    controlId == kIdVzdelani ? kPersonDruhVzdelani
                                                             : kPersonDruhObor);
    }
    return 1;
}

int CBoKPersonWiz::OnKodKkov(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // The text follows the code: a code that is emptied or not found clears it.
    if (ExchangeValue(smer, hodnota, typ, pole))
        m_kkovText = NajitTextKkov(GetCestaKlasifikace(QLatin1String(kSouborKkov)), m_kkov);
    return 0;
}

int CBoKPersonWiz::OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    return m_adresaWiz.OnUliceChanged(smer, hodnota, typ, pole);
}

int CBoKPersonWiz::OnZapocetNarozeni(int smer, CAoKontrolaPrvek&, int, const KontrolaPole&)
{
    // The control carries no value of its own, so any direction other than loading starts the
    // calculation.
    return smer == kSmerLoad ? 0 : ZapocetDleNarozeni();
}

int CBoKPersonWiz::OnZapocet(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    return UlozitZapocet();
}

int CBoKPersonWiz::ZapocetDleNarozeni()
{
    CBoMzdyStroj* stroj = personStroj(GetKontext());
    if (!stroj || IsReadOnly())
        return 0;
    const CAoPracovnik& p = stroj->m_pracovnik;
    const COleDateTime narozeni =
        GetDatumNarozeni(p.rodne_cislo, p.datum_narozeni, p.nema_rodcis != 0);
    int roky = 0;
    int dny = 0;
    // A valid date entered by the user is kept as the end of the counted time. Otherwise the end
    // is worked out from the current period and becomes the date of the credit.
    if (personPlatne(m_zapocetDatum)) {
        GetPraxeOd18(narozeni, m_zapocetDatum, roky, dny);
    } else {
        COleDateTime konec;
        GetPraxeOd18KeKonciRoku(stroj->GetKontext().GetAktualniObdobi(), narozeni, konec, roky,
                                dny);
        m_zapocetDatum = konec;
    }
    // Years and days are held at 0 separately before packing: -1 years and 30 days give 30.
    m_zapocet = quint32(qMax(roky, 0)) * kPersonRok + quint32(qMax(dny, 0));
    MarkModified();
    return UlozitZapocet();
}

int CBoKPersonWiz::UlozitZapocet()
{
    CBoMzdyStroj* stroj = personStroj(GetKontext());
    if (!stroj || IsReadOnly())
        return 0;
    const quint8 roky = quint8(m_zapocet / kPersonRok);
    const qint16 dny = qint16(m_zapocet % kPersonRok);
    // The engine queues the warnings of its check; they become the form's questions.
    std::vector<qint32>& fronta = stroj->GetVarovani();
    // The queue may already hold warnings from elsewhere. With 2 before the check and 5 after it,
    // the last 3 are taken out and the queue is cut back to 2.
    const std::size_t pred = fronta.size();
    const qint32 vysledek = stroj->CheckZapocet(true, &m_zapocetDatum, &roky, &dny);
    // Guards against a check that shortened the queue: the start then equals its new length, and
    // nothing is taken.
    const std::size_t od = qMin(pred, fronta.size());
    const std::vector<qint32> nove(fronta.begin() + qsizetype(od), fronta.end());
    fronta.resize(od);
    for (const qint32 varovani : nove)
        AddResult(varovani);
    // Results up to 254 are not reported as messages and count as 0 here; the warnings collected
    // above are still put to the user. Only the answer 0 lets the credit be stored.
    const int odpoved = ReportResult(vysledek > 254 ? vysledek : 0);
    if (odpoved == 0)
        stroj->SetZapocet(m_zapocetDatum, roky, dny, false);
    // Done for either answer, so that these warnings do not turn up again in the next report.
    ClearCollectedResults();
    // What is stored is shown: the accepted credit, or the one before a refused change.
    NacistZapocet(*stroj);
    return 0;
}

void CBoKPersonWiz::LoadFromVeta(const CAoVeta& veta)
{
    // Fields are read by fixed position, 3 to 14. The temporary address and the experience credit
    // are not touched here.
    GetVetaPoleCiselnik(GetKontext(), m_vzdelani, veta, 3, nullptr,
                        quint8(CAoPerson::kVzdelaniNezadano >> 8));
    GetVetaPoleCiselnik(GetKontext(), m_obor, veta, 4, nullptr,
                        quint8(CAoPerson::kOborNezadan >> 8));
    GetVetaPoleText(m_kkov, veta, 5, nullptr);
    // A temporary person serves as the decoder: the byte goes into its osd_skup_ridic, and its own
    // methods split it into the six groups. When the field is not read, m_skupiny stays as it was.
    CAoPerson skupiny;
    if (GetVetaPoleByte(skupiny.osd_skup_ridic, veta, 6, nullptr, 0))
        m_skupiny = {skupiny.IsSkupA(), skupiny.IsSkupB(), skupiny.IsSkupC(),
                     skupiny.IsSkupD(), skupiny.IsSkupE(), skupiny.IsSkupT()};
    GetVetaPoleText(m_telefon1, veta, 7, nullptr);
    GetVetaPoleByte(m_telefon1Typ, veta, 8, nullptr, 0);
    GetVetaPoleText(m_telefon2, veta, 9, nullptr);
    GetVetaPoleByte(m_telefon2Typ, veta, 10, nullptr, 0);
    GetVetaPoleByte(m_vojak, veta, 11, nullptr, 0);
    GetVetaPoleText(m_osdata, veta, 12, nullptr);
    GetVetaPoleText(m_predchozi, veta, 13, nullptr);
    GetVetaPoleText(m_poznamka, veta, 14, nullptr);
}
