/*
 * Runs the form that passes the open employee from the logged-in clerk to another one.
 * InitFromStroj has to come first: it keeps the engine pointer that Save needs and takes over the
 * employee and the handing-over clerk. A newly chosen receiving clerk goes through OnPrebirajici,
 * which drops the old target department and counts the new ones; SetupControl fills the target
 * list through the same NaplnitUtvary, so list and count agree. Validate checks the typed password
 * and wipes it on every path. Save looks at no password, so it relies on a Validate that returned
 * 0.
 */
#include "app/CBoKPpredWiz.h"

#include "common/CAoPracovnik.h"
#include "common/CItemSink.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CBoPrihlaseniPokusy.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

// Counts what a fill offers without keeping it.
class PocitadloPolozek : public CItemSink
{
public:
    int AddItem(const QString&, quint32) override
    {
        ++pocet;
        return 1;
    }
    void ResetContent() override { pocet = 0; }
    int pocet = 0;
};

// Passes every item on but the one with the left-out value.
class BezPolozky : public CItemSink
{
public:
    BezPolozky(CItemSink& cil, qint32 vynechat) : m_cil(cil), m_vynechat(vynechat) {}
    int AddItem(const QString& text, quint32 code) override
    {
        // Codes arrive unsigned but user ids are signed, hence the cast before comparing. A
        // skipped item reports 0, as nothing was added.
        return qint32(code) == m_vynechat ? 0 : m_cil.AddItem(text, code);
    }
    void ResetContent() override { m_cil.ResetContent(); }

private:
    // Only a reference is held, so the wrapped sink must outlive this filter; in SetupControl both
    // are locals of the same call.
    CItemSink& m_cil;
    qint32 m_vynechat;
};

} // namespace

CBoKPpredWiz::CBoKPpredWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKPpredWiz::SetDefaults();
}

CBoKPpredWiz::~CBoKPpredWiz()
{
    VymazatHeslo();
}

void CBoKPpredWiz::VymazatHeslo()
{
    // The zeros go over the characters before the buffer is let go; clear() alone would leave them
    // in memory. fill() detaches a shared QString first, so it reaches the typed characters only
    // while no other string shares them.
    m_heslo.fill(QChar(0));
    m_heslo.clear();
}

// Resets only the choices made on the form. The employee, the handing-over clerk and the current
// department come from InitFromStroj and keep their values here.
void CBoKPpredWiz::SetDefaults()
{
    m_prebirajici = 0;
    m_cilUtvar = 0;
    m_pocetUtvaru = 0;
    m_varianta = kVariantaOkamzite;
    VymazatHeslo();
}

int CBoKPpredWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    VymazatHeslo();
    return 0;
}

void CBoKPpredWiz::InitFromStroj(CBoMzdyStroj& stroj)
{
    // The engine is not owned and Save calls it later, so it must live as long as this controller
    // is used.
    m_pStroj = &stroj;
    SetDefaults();
    m_zadnyUtvar = QStringLiteral("<žádný útvar>");
    if (const CBoCasovyStav* stav = GetKontext().GetCasovyStav()) {
        m_predavajici = stav->GetUzivatelRef().GetId();
        m_jmenoPredavajiciho = stav->GetUzivatelRef().GetJmeno();
        m_meziUzaverkami = stav->IsMeziUzaverkami() ? 1 : 0;
    }
    m_utvar = 0;
    if (CBoPracMes* mesic = stroj.GetPracMes())
        m_utvar = mesic->GetUtvar();
    const CAoPracovnik& p = stroj.m_pracovnik;
    m_titulPred = p.titul_pred;
    m_prijmeni = p.prijmeni;
    m_jmeno = p.jmeno;
    m_titulZa = p.titul_za;
    m_rodneCislo = p.rodne_cislo;
    m_nemaRodCis = p.nema_rodcis ? 1 : 0;
    m_pracovnikId = stroj.GetPracovnikId();
}

void CBoKPpredWiz::NaplnitUtvary(CItemSink* sink) const
{
    const CBoFormKontext& kontext = GetKontext();
    CDaoZulpasDataPrihlaseni* data = kontext.GetData<CDaoZulpasDataPrihlaseni>();
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    if (!data || !stav || m_prebirajici == 0)
        return;
    const qint32 firma = stav->GetFirma();
    // Between the closings the group of the employee's present department (m_utvar), not of the
    // target, decides which departments are offered.
    if (m_meziUzaverkami)
        data->FillComboUtvarUzivSkupina(sink, firma, m_prebirajici, stav->IsUtvarSkupina1(m_utvar));
    else
        data->FillComboUtvarUzivatel(sink, firma, m_prebirajici);
}

int CBoKPpredWiz::OnPrebirajici(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    // A load only shows the stored value, so the target department stays; just a change coming
    // from the form goes on to reset it.
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    if (IsWindowValid(m_pOkno))
        if (CAoKontrolaPrvek* cil = m_pOkno->FindPrvek(kIdCilUtvar)) {
            cil->m_polozky.clear();
            cil->m_data.clear();
            cil->m_nIndex = -1;
        }
    // The former clerk's department must not survive the change, or Save could move the employee
    // to a department the new clerk does not have.
    m_cilUtvar = 0;
    PocitadloPolozek pocitadlo;
    NaplnitUtvary(&pocitadlo);
    m_pocetUtvaru = pocitadlo.pocet;
    return 0;
}

int CBoKPpredWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    // Points at the field behind the list, so that the single-line rule at the end can set it for
    // whichever control was asked for.
    qint32* hodnota = nullptr;
    switch (controlId) {
    case kIdPredavajici:
        hodnota = &m_predavajici;
        break;
    case kIdUtvar:
        hodnota = &m_utvar;
        break;
    case kIdPrebirajici:
        hodnota = &m_prebirajici;
        break;
    case kIdCilUtvar:
        hodnota = &m_cilUtvar;
        break;
    default:
        return 0;
    }
    // The target follows the receiving clerk: it is filled anew at every load.
    if (controlId == kIdCilUtvar) {
        prvek->m_polozky.clear();
        prvek->m_data.clear();
    }
    // A list already filled is kept as it is. The target list gets past this test each time
    // because it was emptied just above.
    if (!prvek->m_polozky.isEmpty())
        return 1;
    KontrolaPrvekSink sink(*prvek);
    const CBoFormKontext& kontext = GetKontext();
    CDaoZulpasDataPrihlaseni* data = kontext.GetData<CDaoZulpasDataPrihlaseni>();
    // Data come with a period state, which names the firm.
    const qint32 firma = data ? kontext.GetFirmaId() : 0;
    switch (controlId) {
    case kIdPredavajici:
        AddComboItemTextLong(&sink, m_jmenoPredavajiciho, m_predavajici);
        break;
    case kIdUtvar:
        if (data) {
            data->FillComboUtvarUzivatel(&sink, firma, m_predavajici);
            // The employee's present department need not be among the clerk's own; it is added so
            // that the list can still show the current value.
            if (m_utvar != 0 && !prvek->m_data.contains(m_utvar))
                AddComboItemTextLong(&sink, data->GetUtvarText(m_utvar), m_utvar);
        }
        break;
    case kIdPrebirajici:
        if (data) {
            // The handing-over clerk is left out, since the employee cannot be handed to the same
            // person.
            BezPolozky jini(sink, m_predavajici);
            data->FillComboUzivatelFunkce(&jini, firma, kPravoUtvary, kPravoUtvary);
        }
        break;
    case kIdCilUtvar:
        NaplnitUtvary(&sink);
        // The count is taken before the placeholder line is added. With no department the list has
        // one line but m_pocetUtvaru stays 0, so IsCilMozny is false.
        m_pocetUtvaru = qint32(prvek->m_data.size());
        if (m_pocetUtvaru == 0) {
            sink.ResetContent();
            AddComboItemTextLong(&sink, m_zadnyUtvar, 0);
        }
        break;
    default:
        break;
    }
    // A list of one line has made its choice.
    if (prvek->m_data.size() == 1 && *hodnota != prvek->m_data.first()) {
        *hodnota = prvek->m_data.first();
        // A clerk chosen here did not pass through OnPrebirajici, so the departments are counted
        // here as well. With one other clerk who has three departments, m_prebirajici is set,
        // m_pocetUtvaru becomes 3 and IsCilMozny turns true.
        if (controlId == kIdPrebirajici) {
            PocitadloPolozek pocitadlo;
            NaplnitUtvary(&pocitadlo);
            m_pocetUtvaru = pocitadlo.pocet;
        }
    }
    return 1;
}

int CBoKPpredWiz::Validate(int)
{
    if (IsReadOnly()) {
        VymazatHeslo();
        return 0;
    }
    // Tested before the password, so an incomplete form does not count as a failed attempt against
    // the receiving clerk's name.
    if (m_cilUtvar == 0 || m_prebirajici == 0) {
        VymazatHeslo();
        return kChybaNeuplne;
    }
    const CBoFormKontext& kontext = GetKontext();
    CDaoZulpasDataPrihlaseni* data = kontext.GetData<CDaoZulpasDataPrihlaseni>();
    if (!data) {
        VymazatHeslo();
        return kChybaHeslo;
    }
    const qint32 firma = kontext.GetFirmaId();
    QString jmeno;
    const QString ulozene = data->GetUzivatelHeslo(firma, m_prebirajici, &jmeno);
    // Cleared before each check so that seconds from an earlier refusal are not carried over.
    m_cekat = 0;
    // A user that is not found has no name to count; his answer takes as long as a check.
    if (jmeno.isEmpty()) {
        CBoHesloUzivatele::Overit(m_heslo, QString());
        VymazatHeslo();
        return kChybaHeslo;
    }
    // The same count as the login's for this name: a guess here waits as one there does, and
    // a failure here makes the login wait too. Only the salted hash is kept; a user without
    // one matches nothing.
    const CBoPrihlaseniPokusy::Overeni overeni =
        CBoPrihlaseniPokusy(*data, firma, jmeno).Overit(m_heslo, ulozene);
    VymazatHeslo();
    m_cekat = overeni.cekat;
    // The wait is decided before the password's correctness: while the name waits, the answer is
    // the wait, whatever was typed.
    if (m_cekat > 0)
        return kChybaCekat;
    return overeni.spravne ? 0 : kChybaHeslo;
}

void CBoKPpredWiz::GetMessageText(QString& text, int kod, const QString& argument) const
{
    if (kod == kChybaCekat)
        text = platform::formatPrintf(platform::tr(kod), {qint64(m_cekat)});
    else
        CAoKontrolaData::GetMessageText(text, kod, argument);
}

int CBoKPpredWiz::Save(int)
{
    // A target of 0 is also the value of the placeholder line, so choosing that line moves nobody.
    if (IsReadOnly() || !m_pStroj || m_cilUtvar == 0)
        return 0;
    // At once the employee leaves the month's departments altogether; shared, the clerks
    // split the month until its closing.
    CBoMzdyStroj::Predani rezim = CBoMzdyStroj::Predani::Okamzite;
    // The target's group decides the shared mode: a group-1 department gives SdileneSkup1, any
    // other, or a lost period state, gives SdileneOstatni.
    if (m_varianta != kVariantaOkamzite) {
        const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
        rezim = stav && stav->IsUtvarSkupina1(m_cilUtvar) ? CBoMzdyStroj::Predani::SdileneSkup1
                                                          : CBoMzdyStroj::Predani::SdileneOstatni;
    }
    m_pStroj->HandOverPracovnik(m_cilUtvar, rezim);
    return 0;
}
