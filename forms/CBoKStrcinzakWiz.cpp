/*
 * Moves one accounting category between the form's members and its stored row, and also fills it
 * from an exchange record. An m_id of 0 marks a new category, and Save passes it on together with
 * an update and an insert. The kind must be set before the division combo is filled or a record's
 * name is looked up, since both depend on it. m_lau1 and m_druhNazev are derived from the NUTS
 * code and the kind, so code that changes either source must refresh them.
 */
#include "forms/CBoKStrcinzakWiz.h"

#include "common/Datum.h"
#include "common/Language.h"
#include "common/VetaPole.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoZulpasDataMedia.h"
#include "db/UcetniRows.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/NaplnitUcty.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/rules/KodyKlasifikace.h"

namespace {

bool jePlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

CBoKStrcinzakWiz::CBoKStrcinzakWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKStrcinzakWiz::SetDefaults();
}

void CBoKStrcinzakWiz::SetDefaults()
{
    m_id = 0;
    m_divize = 0;
    // The start value is 21 * 256 = 5376, which is item 0 of code list 21, and not a plain 0.
    m_druhZar = kDruhZarNezadano;
    m_nazev.clear();
    m_ucetniKod.clear();
    m_nuts.clear();
    m_lau1.clear();
    m_poznamka.clear();
    m_druh = 0;
    m_druhNazev.clear();
    m_platnostOd = InitDatumNull();
    m_platnostDo = InitDatumNull();
    m_ucetMd = 0;
    m_ucetDal = 0;
}

int CBoKStrcinzakWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

void CBoKStrcinzakWiz::NastavitNazevDruhu()
{
    int textId = 0;
    switch (m_druh) {
    case kDruhZdroj:
        textId = 7060;
        break;
    case kDruhStred:
        textId = 6719;
        break;
    case kDruhCinnost:
        textId = 5962;
        break;
    case kDruhZakazka:
        textId = 6876;
        break;
    default:
        // A kind outside the four has no name; clearing keeps the name of an earlier kind from
        // staying behind.
        m_druhNazev.clear();
        return;
    }
    LoadStringJazyk(m_druhNazev, textId, 1);
}

void CBoKStrcinzakWiz::NovyDruh(quint8 druh)
{
    m_druh = druh;
    NastavitNazevDruhu();
}

void CBoKStrcinzakWiz::LoadStredCinnZak(qint32 id)
{
    m_id = id;
    // The data layer is asked for only when there is a period state, so data may be null and is
    // tested before use.
    CDaoZulpasDataMedia* data =
        GetKontext().GetCasovyStav() ? GetKontext().GetData<CDaoZulpasDataMedia>() : nullptr;
    CDaoStredCinnZakHodnoty hodnoty;
    // Only a positive result copies the row; otherwise the fields keep what they held before the
    // call.
    if (data && data->LoadStredCinnZak(GetKontext().GetFirmaId(), id, &hodnoty) > 0) {
        m_druh = hodnoty.druh;
        m_nazev = hodnoty.nazev;
        m_ucetniKod = hodnoty.ucetni_kod;
        m_nuts = hodnoty.stat_nuts;
        m_druhZar = quint16(hodnoty.druh_zar);
        m_divize = hodnoty.divize_id;
        m_platnostOd = hodnoty.platnost_od;
        m_platnostDo = hodnoty.platnost_do;
        m_ucetMd = hodnoty.bezny_md;
        m_ucetDal = hodnoty.bezny_dal;
        m_poznamka = hodnoty.poznamka;
    }
    // Done outside the branch, so the derived texts match the members even when no row was read.
    m_lau1 = PrevedKodOkresu(m_nuts);
    NastavitNazevDruhu();
}

void CBoKStrcinzakWiz::LoadFromVeta(const CAoVeta& veta)
{
    CAoVeta pole = veta;
    // The kind is read first because it chooses the look-up by name below.
    m_druh = ParseByte(GetVetaPole(pole, 4), 0);
    // Without this reset, a name that matches nothing would be saved under the id of the category
    // held before.
    m_id = 0;
    CDaoZulpasDataMedia* data =
        GetKontext().GetCasovyStav() ? GetKontext().GetData<CDaoZulpasDataMedia>() : nullptr;
    const qint32 firma = GetKontext().GetFirmaId();
    const QString nazev = GetVetaPole(pole, 2);
    if (data) {
        data->LoadStredCinnZakCache(firma, 0);
        switch (m_druh) {
        case kDruhZdroj:
            m_id = data->FindZdrojId(nazev);
            break;
        case kDruhStred:
            m_id = data->FindStredId(nazev);
            break;
        case kDruhCinnost:
            m_id = data->FindCinnostId(nazev);
            break;
        case kDruhZakazka:
            m_id = data->FindZakazkaId(nazev);
            break;
        default:
            break;
        }
        if (m_id != 0) {
            // The row's own kind equals the record's, since the look-up was by kind.
            LoadStredCinnZak(m_id);
        }
    }
    // From here on the record's values replace those of the stored row. The NUTS code and the
    // facility kind are not among them, so an existing category keeps its own.
    m_nazev = nazev;
    const QString divize = GetVetaPole(pole, 6);
    // The division is looked up when the record gives one or none is known yet. A cost centre
    // stored with division 7 therefore keeps 7 when field 6 is not given. A name is searched for
    // only for a cost centre; the other cases take the result of GetDivizeIdProStred(0).
    if (data && (IsVetaPoleZadano(pole, 6, nullptr) || m_divize == 0)) {
        data->LoadDivizeCache(firma);
        m_divize = data->GetDivizeIdProStred(0);
        if (m_druh == kDruhStred && !divize.isEmpty())
            m_divize = data->FindDivizeId(divize);
    }
    m_poznamka = GetVetaPole(pole, 5);
    m_ucetniKod = GetVetaPole(pole, 3);
    GetVetaPoleDatum(m_platnostOd, pole, 7, nullptr, InitDatumNull());
    GetVetaPoleDatum(m_platnostDo, pole, 8, nullptr, InitDatumNull());
    // The exchange record carries no accounts: the import leaves the category unposted.
    m_ucetMd = 0;
    m_ucetDal = 0;
    m_lau1 = PrevedKodOkresu(m_nuts);
    NastavitNazevDruhu();
}

bool CBoKStrcinzakWiz::IsPoradiDatChybne() const
{
    // A missing date at either end cannot break the order. Equal dates do: 1 May to 1 May is
    // refused, 1 May to 2 May passes.
    return jePlatne(m_platnostOd) && jePlatne(m_platnostDo) && !(m_platnostOd < m_platnostDo);
}

int CBoKStrcinzakWiz::OnNuts(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    // Done whatever the direction and result of the exchange, so the LAU1 code keeps up with the
    // member.
    m_lau1 = PrevedKodOkresu(m_nuts);
    return 0;
}

int CBoKStrcinzakWiz::OnPlatnost(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    const int kod = ExchangeValue(smer, hodnota, typ, pole);
    if (kod != 0)
        return kod;
    // An error of the exchange itself goes first. The order is not judged while loading, so a
    // stored pair in the wrong order can still be shown.
    return smer != kSmerLoad && IsPoradiDatChybne() ? kChybaDatumy : 0;
}

int CBoKStrcinzakWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_nazev.isEmpty())
        return kChybaNazev;
    // Other kinds may stay without a division. When several rules are broken, the first test in
    // this order gives the code.
    if (m_druh == kDruhStred && m_divize == 0)
        return kChybaDivize;
    if (IsPoradiDatChybne())
        return kChybaDatumy;
    return 0;
}

int CBoKStrcinzakWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    CDaoStredCinnZakHodnoty hodnoty;
    hodnoty.druh = m_druh;
    hodnoty.nazev = m_nazev;
    hodnoty.ucetni_kod = m_ucetniKod;
    hodnoty.stat_nuts = m_nuts;
    // The cast mirrors the one to quint16 in LoadStredCinnZak, so 5376 comes back unchanged.
    hodnoty.druh_zar = qint16(m_druhZar);
    hodnoty.divize_id = m_divize;
    hodnoty.platnost_od = m_platnostOd;
    hodnoty.platnost_do = m_platnostDo;
    hodnoty.bezny_md = m_ucetMd;
    hodnoty.bezny_dal = m_ucetDal;
    hodnoty.poznamka = m_poznamka;
    CDaoZulpasDataMedia* data = GetKontext().GetData<CDaoZulpasDataMedia>();
    const qint32 firma = GetKontext().GetFirmaId();
    const bool zapsano = ZapisRadekVTransakci(
        *stav, m_id, [&] { data->UpdateStredCinnZak(true, firma, m_id, hodnoty); },
        [&] { return data->InsertStredCinnZak(true, firma, hodnoty); });
    if (!zapsano)
        return kKodBezZpravy; // the data layer has shown why the row was not written
    // Reached only after a successful write, so a failed one leaves the form marked as modified.
    SetModified(false);
    return 0;
}

int CBoKStrcinzakWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    CDaoZulpasDataMedia* data =
        GetKontext().GetCasovyStav() ? GetKontext().GetData<CDaoZulpasDataMedia>() : nullptr;
    if (!prvek || !prvek->m_polozky.isEmpty() || !data)
        return 0;
    const qint32 firma = GetKontext().GetFirmaId();
    KontrolaPrvekSink sink(*prvek);
    switch (controlId) {
    case kIdDruhZar:
        data->FillComboUzivCiselnik(&sink, firma, kCiselnikDruhZar);
        return 1;
    case kIdDivize:
        if (m_druh == kDruhStred) {
            // The current division is passed in, and a nonzero return replaces it in the member.
            // For other kinds the combo stays empty, yet the control counts as handled.
            const qint32 jedina = data->FillComboDivize(&sink, firma, m_divize);
            if (jedina != 0)
                m_divize = jedina;
        }
        return 1;
    case kIdUcetMd:
    case kIdUcetDal: {
        CDaoUcty md;
        CDaoUcty dal;
        // One call loads both account lists, though each control uses just one of them.
        data->LoadUcetniOsnova(firma, md, dal);
        if (controlId == kIdUcetMd)
            NaplnitUcty(*prvek, 5318, md);
        else
            NaplnitUcty(*prvek, 5319, dal);
        return 1;
    }
    default:
        return 0;
    }
}
