/*
 * Loads, imports, checks and saves one department and fills the lists of its form. LoadUtvar reads
 * a stored row, while LoadFromVeta finds the department by name, loads it if it exists and lays
 * the imported fields over it. m_id decides the rest: 0 stands for a new department, another value
 * for an existing one. The LAU1 code and the currency text are derived from the NUTS code and the
 * country, so they are recomputed after a change and never saved. m_vyuctGrNactena keeps the
 * settlement group as last loaded or saved, which lets Save see whether the employees must be
 * moved too.
 */
#include "forms/CBoKUtvarWiz.h"

#include "common/Datum.h"
#include "common/VetaPole.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/base/CAoZemePKInfo.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/rules/KodyKlasifikace.h"

namespace {

constexpr int kUtvarTextNezadano = 6528;
constexpr int kUtvarTextNormalni = 6720;
constexpr int kUtvarTextPredbezny = 6721;

// The user roles of the department's further users, as bits of the user's function byte.
constexpr quint8 kUtvarFunkcePersonalni = 0x01;
constexpr quint8 kUtvarFunkceProhlizeni = 0x08;
constexpr quint8 kUtvarFunkceOmezPristup = 0x10;
constexpr quint8 kUtvarFunkceReferentZp = 0x20;

// An import record's country that matches none: the home country.
constexpr quint16 kUtvarZemeVychozi = 1;

bool utvarDatumPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Ties the data layer to the period state: without a period the callers get null, so one test
// covers both.
CDaoZulpasData* utvarSluzby(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetData() : nullptr;
}

} // namespace

CBoKUtvarWiz::CBoKUtvarWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKUtvarWiz::SetDefaults();
}

// Leaves the controller standing for a new department, with m_id 0 and both validity dates unset.
void CBoKUtvarWiz::SetDefaults()
{
    m_nazev.clear();
    m_poznamka.clear();
    m_ucetniKod.clear();
    m_nuts.clear();
    m_lau1.clear();
    m_uzivatel = 0;
    m_personal = 0;
    m_prohlizet = 0;
    m_omezProh = 0;
    m_referZp = 0;
    m_id = 0;
    m_vyuctGr = 0;
    // The "not entered" item is not 0 but 21 * 256 = 5376, the list number in the high byte and
    // item 0 in the low byte.
    m_druhZar = kDruhZarNezadano;
    m_zdroj = 0;
    m_stred = 0;
    m_cinnost = 0;
    m_zakazka = 0;
    m_zeme = 0;
    m_valuta.clear();
    m_vyuctovanoPredem = 0;
    m_presuny = 0;
    m_zalozitStred = 0;
    m_platnostOd = InitDatumNull();
    m_platnostDo = InitDatumNull();
    m_vyuctGrNactena = 0;
}

// The department fields are reset as well as the results, including m_id, so the department that
// was loaded is no longer the one being edited.
int CBoKUtvarWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

bool CBoKUtvarWiz::IsOmezeniUtvaru(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() && (kontext.GetKonfig().informace & kKonfigOmezeniUtvaru) != 0;
}

// Both parts stay empty when no country is set or the country is not found. The two-argument form
// of arg fills both places in one pass, so a percent sign in the code cannot be taken for a
// placeholder.
void CBoKUtvarWiz::NastavitValutu()
{
    QString zkratka;
    QString nazev;
    CAoZemePKInfo zeme;
    if (GetKontext().GetCasovyStav() && m_zeme != 0 &&
        GetKontext().GetValutyStav().FindZeme(m_zeme, zeme))
        GetKontext().GetValutyStav().GetValutaText(zeme.valuta, zkratka, nazev);
    m_valuta = QStringLiteral("%1 (%2)").arg(zkratka, nazev);
}

void CBoKUtvarWiz::LoadUtvar(qint32 id)
{
    // Set even when no row is found; in that case the other stored fields keep the values they had
    // before the call.
    m_id = id;
    CDaoZulpasData* sluzby = utvarSluzby(GetKontext());
    const qint32 firma = GetKontext().GetFirmaId();
    CDaoUtvarHodnoty h;
    if (sluzby && DataCast<CDaoZulpasDataFirma>(sluzby)->LoadUtvar(firma, id, &h) > 0) {
        m_nazev = h.utvnazev;
        m_uzivatel = h.uzivatel_id;
        m_personal = h.personal_id;
        m_prohlizet = h.prohlizet_id;
        m_omezProh = h.omezproh_id;
        m_referZp = h.referzp_id;
        m_ucetniKod = h.ucetni_kod;
        m_nuts = h.stat_nuts;
        m_vyuctGr = h.vyuctgr;
        m_druhZar = quint16(h.druh_zar);
        m_zdroj = h.zdroj_id;
        m_stred = h.stred_id;
        m_cinnost = h.cinn_id;
        m_zakazka = h.zakaz_id;
        m_zeme = quint16(h.zeme_cislo);
        m_platnostOd = h.platnost_od;
        m_platnostDo = h.platnost_do;
        m_poznamka = h.poznamka;
    }
    // Neither value is stored in the row, so both are derived again from the NUTS code and the
    // country just loaded.
    m_lau1 = PrevedKodOkresu(m_nuts);
    NastavitValutu();
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    m_vyuctovanoPredem = stav && stav->IsVyuctovanoPredem() ? 1 : 0;
    // The reference for Save, taken before the clerk or the import can change the group.
    m_vyuctGrNactena = m_vyuctGr;
    // Moving employees between departments this month would leave the moved ones in the
    // other group; a firm without a preliminary pay-out day has only one group.
    m_presuny = 0;
    // The moves are counted only when the group could still change: the preliminary settlement has
    // not run and the firm has such a pay-out day. Otherwise IsVyuctGrZmenitelna refuses for
    // another reason and the query is not needed.
    if (sluzby && m_vyuctovanoPredem == 0 && GetKontext().GetKonfig().denvyplpred != 0)
        m_presuny =
            DataCast<CDaoZulpasDataPracovnik>(sluzby)->CountUtvarPresuny(firma, id) > 0 ? 1 : 0;
    m_zalozitStred = 0;
}

// The record covers only part of the department. For an existing one the remaining fields, such as
// the cost objects and the further users, come from the stored row. For an unknown name they stay
// as they were, so defaults must be restored before each record when one controller handles
// several.
void CBoKUtvarWiz::LoadFromVeta(const CAoVeta& veta)
{
    CAoVeta pole = veta;
    CDaoZulpasData* sluzby = utvarSluzby(GetKontext());
    const qint32 firma = GetKontext().GetFirmaId();
    const QString nazev = GetVetaPole(pole, 2);
    m_id = 0;
    if (sluzby) {
        // The cache is loaded before the search by name that follows it.
        DataCast<CDaoZulpasDataFirma>(sluzby)->LoadUtvarCache(firma);
        m_id = DataCast<CDaoZulpasDataFirma>(sluzby)->FindUtvarId(nazev);
        // Must run before the imported fields are assigned, because it would overwrite them with
        // the stored values.
        if (m_id != 0)
            LoadUtvar(m_id);
    }
    m_nazev = nazev;
    m_poznamka = GetVetaPole(pole, 4);
    m_ucetniKod = GetVetaPole(pole, 3);
    // A department that already has a user keeps him when the record leaves the field empty; a
    // name that is given replaces him.
    if (sluzby && (IsVetaPoleZadano(pole, 6, nullptr) || m_uzivatel == 0)) {
        QString jmeno = GetVetaPole(pole, 6);
        m_uzivatel = DataCast<CDaoZulpasDataPrihlaseni>(sluzby)->FindUzivatelIdByName(firma, jmeno);
    }
    // The exchange record carries no settlement group: an imported department is settled at
    // the normal pay-out date.
    m_vyuctGr = 0;
    m_zeme = 0;
    if (GetKontext().GetCasovyStav())
        m_zeme = GetKontext().GetValutyStav().FindZemeByName(GetVetaPole(pole, 5), {});
    if (m_zeme == 0)
        m_zeme = kUtvarZemeVychozi;
    // Waits until the country is final, including the fallback to the home country, since the text
    // depends on it.
    NastavitValutu();
    GetVetaPoleDatum(m_platnostOd, pole, 7, nullptr, InitDatumNull());
    GetVetaPoleDatum(m_platnostDo, pole, 8, nullptr, InitDatumNull());
    // LoadUtvar has derived this only for a department that was found; this line covers a new one
    // too.
    m_lau1 = PrevedKodOkresu(m_nuts);
}

// An unset date leaves the period open on that side, so there is an error only when both dates are
// valid. The start must lie strictly before the end: the same day in both fields is refused.
bool CBoKUtvarWiz::IsPoradiDatChybne() const
{
    return utvarDatumPlatne(m_platnostOd) && utvarDatumPlatne(m_platnostDo) &&
           !(m_platnostOd < m_platnostDo);
}

// Relies on the flags as LoadUtvar last set them. For a new department both are 0 from
// SetDefaults, so only the firm's preliminary pay-out day decides.
bool CBoKUtvarWiz::IsVyuctGrZmenitelna() const
{
    return m_vyuctovanoPredem == 0 && m_presuny == 0 && GetKontext().GetCasovyStav() &&
           GetKontext().GetKonfig().denvyplpred != 0;
}

// The LAU1 code is derived after every exchange, whether or not the value changed, unlike the
// currency in OnZeme.
int CBoKUtvarWiz::OnNuts(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    m_lau1 = PrevedKodOkresu(m_nuts);
    return 0;
}

int CBoKUtvarWiz::OnZeme(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) != 0)
        NastavitValutu();
    return 0;
}

int CBoKUtvarWiz::OnPlatnost(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // Checked when this date changes: an unchanged date read back before its partner would be
    // compared with the partner's old value. Validate checks the pair once both are read.
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    return IsPoradiDatChybne() ? kChybaDatumy : 0;
}

// Name, country and dates are checked before the user, so their errors come first. A missing user
// is an error, except in a firm that limits users to their departments, where it only adds a
// warning and the check still returns 0.
int CBoKUtvarWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_nazev.isEmpty())
        return kChybaNazev;
    if (m_zeme == 0)
        return kChybaZeme;
    if (IsPoradiDatChybne())
        return kChybaDatumy;
    if (m_uzivatel != 0)
        return 0;
    if (IsOmezeniUtvaru(GetKontext())) {
        // A question for the clerk, a warning line for the import; asked once per check.
        bool uz = false;
        // Looks for an earlier warning of the same kind, so that repeated checks do not pile up
        // copies of it.
        for (const Vysledek& v : GetResults())
            uz = uz || v.kod == kVarovaniBezUzivatele;
        if (!uz)
            AddResult(kVarovaniBezUzivatele);
        return 0;
    }
    return kChybaUzivatel;
}

int CBoKUtvarWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    CDaoUtvarHodnoty h;
    h.uzivatel_id = m_uzivatel;
    h.personal_id = m_personal;
    h.prohlizet_id = m_prohlizet;
    h.omezproh_id = m_omezProh;
    h.referzp_id = m_referZp;
    h.utvnazev = m_nazev;
    h.ucetni_kod = m_ucetniKod;
    h.stat_nuts = m_nuts;
    h.vyuctgr = m_vyuctGr;
    // The row holds a signed 16-bit number. LoadUtvar casts it back to unsigned, so a code above
    // 32767 survives the round trip; the country number is treated the same way.
    h.druh_zar = qint16(m_druhZar);
    h.zdroj_id = m_zdroj;
    h.stred_id = m_stred;
    h.cinn_id = m_cinnost;
    h.zakaz_id = m_zakazka;
    h.zeme_cislo = qint16(m_zeme);
    h.platnost_od = m_platnostOd;
    h.platnost_do = m_platnostDo;
    h.poznamka = m_poznamka;
    CDaoZulpasData* sluzby = GetKontext().GetData();
    const qint32 firma = GetKontext().GetFirmaId();
    // Passes one action for updating the row and one for inserting it. The group change of the
    // employees belongs to the update, so it shares the transaction with the department row. With
    // group 0 loaded and 1 chosen, the employees are set to 1; with an unchanged group they are
    // not touched.
    const bool zapsano = ZapisRadekVTransakci(
        *stav, m_id,
        [&] {
            DataCast<CDaoZulpasDataFirma>(sluzby)->UpdateUtvar(true, firma, m_id, h);
            // The employees of this month follow the department into its new group.
            if (m_vyuctGr != m_vyuctGrNactena)
                DataCast<CDaoZulpasDataPracovnik>(sluzby)->SetUtvarVyuctGr(firma, m_id, m_vyuctGr);
        },
        [&] { return DataCast<CDaoZulpasDataFirma>(sluzby)->InsertUtvar(true, firma, h); });
    if (!zapsano)
        return kKodBezZpravy; // the data layer has shown why the row was not written
    // Moved on only after a successful write: a failed save still sees the group as changed next
    // time, and a second save does not move the employees again.
    m_vyuctGrNactena = m_vyuctGr;
    SetModified(false);
    return 0;
}

// Fills a list the first time it is needed and returns 1; a control that already has items is left
// alone. Without the data layer nothing is filled, so the cases below can use it without a further
// test.
int CBoKUtvarWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    CDaoZulpasData* sluzby = utvarSluzby(GetKontext());
    if (!prvek || !prvek->m_polozky.isEmpty() || !sluzby)
        return 0;
    const qint32 firma = GetKontext().GetFirmaId();
    KontrolaPrvekSink sink(*prvek);
    // The first entry, with value 0, lets the clerk leave the role unassigned; the users with the
    // given function bit follow.
    const auto uzivatele = [&](quint8 funkce) {
        sink.AddText(kUtvarTextNezadano, 0);
        DataCast<CDaoZulpasDataPrihlaseni>(sluzby)->FillComboUzivatelFunkce(&sink, firma, funkce,
                                                                            funkce);
    };
    const auto kategorie = [&](KontrolaPrvekSink::NaplnitKategorii naplnit, qint32 vybrany) {
        sink.AddKategorie(GetKontext(), kUtvarTextNezadano, naplnit, vybrany);
    };
    switch (controlId) {
    case kIdDruhZar:
        DataCast<CDaoZulpasDataFirma>(sluzby)->FillComboUzivCiselnik(&sink, firma,
                                                                     kCiselnikDruhZar);
        return 1;
    case kIdUzivatel:
        // The empty choice is offered only where Validate accepts a missing user with a warning.
        if (IsOmezeniUtvaru(GetKontext()))
            sink.AddText(kUtvarTextNezadano, 0);
        DataCast<CDaoZulpasDataPrihlaseni>(sluzby)->FillComboUzivatelUtvaru(&sink, firma);
        // A list with a single entry leaves nothing to choose, so that entry becomes the value at
        // once.
        if (prvek->m_data.size() == 1)
            m_uzivatel = prvek->m_data.front();
        return 1;
    case kIdPersonal:
        uzivatele(kUtvarFunkcePersonalni);
        return 1;
    case kIdProhlizet:
        uzivatele(kUtvarFunkceProhlizeni);
        return 1;
    case kIdOmezProh:
        uzivatele(kUtvarFunkceOmezPristup);
        return 1;
    case kIdReferZp:
        uzivatele(kUtvarFunkceReferentZp);
        return 1;
    case kIdZeme:
        GetKontext().GetValutyStav().FillZemeCombo(&sink);
        // A single country is taken over in the same way, and the currency text has to follow
        // because OnZeme is not involved here.
        if (prvek->m_data.size() == 1) {
            m_zeme = quint16(prvek->m_data.front());
            NastavitValutu();
        }
        return 1;
    case kIdVyuctGr:
        // The values are those kept in m_vyuctGr: 0 for the normal settlement, which the import
        // also sets, and 1 for the preliminary one.
        sink.AddText(kUtvarTextNormalni, 0);
        sink.AddText(kUtvarTextPredbezny, 1);
        return 1;
    case kIdZdroj:
        kategorie(&CDaoZulpasDataFirma::FillComboZdroj, m_zdroj);
        return 1;
    case kIdStred:
        kategorie(&CDaoZulpasDataFirma::FillComboStred, m_stred);
        return 1;
    case kIdCinnost:
        kategorie(&CDaoZulpasDataFirma::FillComboCinnost, m_cinnost);
        return 1;
    case kIdZakazka:
        kategorie(&CDaoZulpasDataFirma::FillComboZakazka, m_zakazka);
        return 1;
    default:
        return 0;
    }
}
