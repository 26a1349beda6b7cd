/*
 * Builds and runs the entry form for one organisation, whose rows depend on its kind. The kind
 * gives a template id through GetDialogId; Vytvorit lays out the rows by that id, and
 * RegisterControls ties the control ids to fields of the controller held in m_mapa. Both also read
 * flags from the organisation's data, so the data must be set up or loaded before the rows are
 * made, as the two public constructors do. UpdateControls then sets which controls are enabled or
 * required from the controller's present values.
 */
#include "forms/CUiKOrgdataDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/OrgdataOvladace.h"
#include "forms/ParametryFirmy.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QVBoxLayout>

using namespace orgdata;

namespace {

// What each template says at its top.
QString textSablony(int sablona)
{
    switch (sablona) {
    case 17004:
        return QStringLiteral("Zadává se NÁZEV banky, KÓD banky (4 znaky např. 0800) a ZKRATKA "
                              "(např. ČS). Údaj MÍSTO se zadává pro rozlišení expozitury nebo "
                              "pobočky banky.");
    case 17006:
        return QStringLiteral("Zadává se NÁZEV, ADRESA, IČ a DIČ firmy, BANKOVNÍ SPOJENÍ je "
                              "používáno pro poukazování PLATEB.");
    case 17007:
        return QStringLiteral("Zadává se NÁZEV, MÍSTO a ADRESA finančního úřadu, ADRESA a "
                              "BANKOVNÍ SPOJENÍ je používáno pro zasílání PLATEB.");
    case 17008:
        return QStringLiteral("Zadává se JMÉNO osoby a NÁZEV firmy, ADRESA a BANKOVNÍ SPOJENÍ "
                              "je používáno pro zasílání PLATEB.");
    case 17009:
        return QStringLiteral("Zadává se NÁZEV pojišťovny, ADRESA a BANKOVNÍ SPOJENÍ je "
                              "používáno pro zasílání PLATEB.");
    case 17010:
        return QStringLiteral("Zadává se NÁZEV, MÍSTO a ADRESA správy sociálního zabezpečení. "
                              "ADRESA a BANKOVNÍ SPOJENÍ je používáno pro zasílání PLATEB.");
    case 17011:
        return QStringLiteral("Zadává se NÁZEV zdravotní pojišťovny, Údaje KÓD a ZKRATKA jsou "
                              "povinné údaje používané na FORMULÁŘÍCH pro vykazování údajů. "
                              "ADRESA a BANKOVNÍ SPOJENÍ je používáno pro zasílání PLATEB.");
    case 17012:
        return QStringLiteral("Zadává se NÁZEV penzijního fondu, ADRESA a BANKOVNÍ SPOJENÍ je "
                              "používáno pro zasílání PLATEB.");
    case 17013:
        return QStringLiteral("Zadává se NÁZEV, MÍSTO a ADRESA státního úřadu, ADRESA a "
                              "BANKOVNÍ SPOJENÍ je používáno pro zasílání PLATEB.");
    case 17014:
        return QStringLiteral("Zadává se NÁZEV, ADRESA, IČ a DIČ nositele cizozemského "
                              "pojištění.");
    case 17015:
        return QStringLiteral("Zadává se NÁZEV životní pojišťovny, ADRESA a BANKOVNÍ SPOJENÍ "
                              "je používáno pro zasílání PLATEB.");
    default:
        return QStringLiteral("Zadává se NÁZEV, MÍSTO a ADRESA organizace-firmy, údaje KÓD a "
                              "ZKRATKA organizace  jsou vhodné pro jednodušší rozlišení. ADRESA "
                              "a BANKOVNÍ SPOJENÍ je používáno pro zasílání PLATEB.");
    }
}

// Kinds 7 and 11 are the ones GetDialogId maps to templates 17012 and 17015. The answer goes both
// to the bank rows in Vytvorit and to their rules in RegisterControls, so a kind added here
// reaches both.
bool maPenzijniSymboly(quint8 druh)
{
    return druh == 7 || druh == 11;
}

} // namespace

// Shared first stage of both public constructors. The base class is set up before m_mapa, whose
// initialiser already calls GetOkno and Kontext. No organisation is loaded and no row made here;
// the public constructors do that in their bodies, which run after this one has finished.
CUiKOrgdataDlg::CUiKOrgdataDlg(quint8 druh, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(GetDialogId(druh), parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext())), m_druh(druh)
{
}

CUiKOrgdataDlg::CUiKOrgdataDlg(quint8 druh, const QString& nazev, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CUiKOrgdataDlg(druh, kontext, parent)
{
    // The order matters: the organisation's data has to be in place before NastavitOvladace reads
    // its address and bank flags, and Vytvorit reads the address flag again to decide whether the
    // address rows are made.
    m_mapa.GetData().InitNew(druh, nazev);
    NastavitOvladace();
    Vytvorit();
}

CUiKOrgdataDlg::CUiKOrgdataDlg(qint32 org, quint8 druh, qint32 stavZobrazeni,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiKOrgdataDlg(druh, kontext, parent)
{
    m_mapa.GetData().LoadOrganizace(org, stavZobrazeni);
    NastavitOvladace();
    SetNavigace(true);
    Vytvorit();
}

// The kind is the index into the table: kind 4 gives 17007 and kind 12 gives 17014. Kinds 1 and 8
// share 17006, so code that must tell them apart has to test m_druh and not the template. A kind
// of 13 or more falls back to 17005, the template of kind 0.
int CUiKOrgdataDlg::GetDialogId(quint8 druh)
{
    static constexpr int kSablony[] = {17005, 17006, 17011, 17010, 17007, 17004, 17009,
                                       17012, 17006, 17008, 17013, 17015, 17014};
    return druh < std::size(kSablony) ? kSablony[druh] : 17005;
}

// Indexed like the table in GetDialogId, so a new kind needs an entry at the same position in
// both. Kind 4 gives 5417. Kind 12 holds 0 and a kind past the end also yields 0, which
// OnInitDialog turns into an empty window title.
int CUiKOrgdataDlg::GetCaptionId(quint8 druh)
{
    static constexpr int kNazvy[] = {5413, 5414, 5415, 5416, 5417, 5418, 5420,
                                     5421, 5422, 5423, 5419, 5424, 0};
    return druh < std::size(kNazvy) ? kNazvy[druh] : 0;
}

// Passes the controller four control ids, with 0 in place of each one this organisation does not
// use. The first depends on the kind, the rest on the address and bank flags: kind 8 with an
// address but no bank passes kIdStat, kIdEvidencni, kIdStatAdresy and 0.
void CUiKOrgdataDlg::NastavitOvladace()
{
    const CAoKSrazkaOData& o = m_mapa.GetData().GetOrganizace();
    const bool adresa = o.m_bAdresa != 0;
    m_mapa.GetData().SetControlIds(m_druh == 8 || m_druh == 12 ? kIdStat : 0,
                                   adresa ? kIdEvidencni : 0, adresa ? kIdStatAdresy : 0,
                                   o.m_bBanka != 0 ? kIdBanka : 0);
}

void CUiKOrgdataDlg::Vytvorit()
{
    const int sablona = GetTemplateId();
    const CAoKSrazkaOData& o = m_mapa.GetData().GetOrganizace();
    setWindowTitle(QStringLiteral("Organizace"));
    Rozvrh rozvrh(this);
    auto* sloupec = new QVBoxLayout(this);
    rozvrh.Text(sloupec, textSablony(sablona));
    QFormLayout* vlastni = rozvrh.Skupina(sloupec, QString());
    if (sablona != 17004)
        rozvrh.Edit(vlastni, QStringLiteral("Účetní kód:"), kIdUcetniKod);
    switch (sablona) {
    case 17007:
        rozvrh.CisloFU(vlastni);
        break;
    case 17010:
        // kIdDic has two uses. Here it is the variable symbol, which its rule limits to 10
        // characters; templates 17005, 17006 and 17014 show it as "DIČ:", where the rule allows
        // 35. Both are stored in dic.
        rozvrh.Edit(vlastni, QStringLiteral("Nový Variab. symb.(10 míst):"), kIdDic);
        rozvrh.Combo(vlastni, QStringLiteral("Název:"), kIdSprava);
        break;
    case 17011:
        rozvrh.Combo(vlastni, QStringLiteral("Název:"), kIdPojistovna);
        break;
    default:
        break;
    }
    // Templates 17010 and 17011 already have a combo labelled "Název:", so they get no free-text
    // name. For 17008 the controls kIdNazev and kIdMisto are merely relabelled as person and firm;
    // the fields behind them stay nazev and misto.
    if (sablona != 17010 && sablona != 17011)
        rozvrh.Edit(vlastni, sablona == 17008 ? QStringLiteral("Jméno:") : QStringLiteral("Název:"),
                    kIdNazev);
    rozvrh.Edit(vlastni, sablona == 17008 ? QStringLiteral("Firma:") : QStringLiteral("Místo:"),
                kIdMisto);
    switch (sablona) {
    case 17004:
    case 17005:
    case 17011:
        rozvrh.Dvojice(vlastni, QStringLiteral("Kód/Zkratka:"), kIdKod, kIdZkratka);
        break;
    case 17010:
        rozvrh.Combo(vlastni, QStringLiteral("Okres:"), kIdOkres);
        rozvrh.Edit(vlastni, QStringLiteral("Správa:"), kIdKod);
        break;
    case 17014:
        rozvrh.Combo(vlastni, QStringLiteral("Stát:"), kIdStat);
        break;
    default:
        break;
    }
    if (sablona == 17005 || sablona == 17006 || sablona == 17014) {
        rozvrh.Edit(vlastni, QStringLiteral("IČ:"), kIdIco);
        rozvrh.Edit(vlastni, QStringLiteral("DIČ:"), kIdDic);
    }
    if (sablona == 17011)
        rozvrh.Prepinac(vlastni, QStringLiteral("Exportovat údaje na portál ZP"), kIdExport);
    if (o.m_bAdresa != 0)
        rozvrh.Adresa(sloupec);
    // The bank rows go by template here, while RegisterControls adds their rules by m_bBanka, so a
    // change to which kinds have a bank connection touches both places.
    if (sablona != 17004 && sablona != 17014)
        rozvrh.Banka(sloupec, sablona == 17007, maPenzijniSymboly(m_druh));
    sloupec->addLayout(RadekOkStorno(this));
    // qobject_cast passes a null pointer through, so a template without this button simply makes
    // no connection.
    if (auto* ufo = qobject_cast<QAbstractButton*>(GetDlgItem(this, kIdUfo)))
        connect(ufo, &QAbstractButton::clicked, this, [this] { OnUfo(); });
}

bool CUiKOrgdataDlg::OnInitDialog()
{
    // The insurers are loaded and the kind's caption replaces the general title from Vytvorit
    // before the base class's own initialisation runs.
    if (m_druh == CBoKOrgdataWiz::kDruhZdravotniPojistovna)
        m_mapa.GetData().LoadPojistovny();
    const int nazev = GetCaptionId(m_druh);
    setWindowTitle(nazev != 0 ? platform::tr(nazev) : QString());
    return CUiXKontrolaDlg::OnInitDialog();
}

void CUiKOrgdataDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKOrgdataWiz& data = m_mapa.GetData();
    CAoKSrazkaOData& o = data.GetOrganizace();
    const quint32 stav = StavZobrazeni(data);
    if (m_druh != CBoKOrgdataWiz::kDruhFirma && m_druh != CBoKOrgdataWiz::kDruhBanka)
        m_mapa.AddRule(kIdUcetniKod, 1, &o.ucetni_kod, nullptr, false, stav, 0, 20);
    switch (m_druh) {
    case CBoKOrgdataWiz::kDruhZahranicni:
        m_mapa.AddRule(kIdNazev, 1, &o.nazev, nullptr, true, stav, 0, 100);
        m_mapa.AddRule(kIdStat, 54, &o.stat_kod);
        break;
    case CBoKOrgdataWiz::kDruhSocialniSprava:
        // m_volba takes the pick of this combo and also that of the insurers' combo below. The
        // switch enters one branch per kind, so the two are not bound at once, and each has its
        // own handler.
        m_mapa.AddRule(kIdSprava, 54, &data.m_volba, &CBoKOrgdataWiz::OnSprava, true, stav, 0, 100);
        m_mapa.AddRule(kIdOkres, 54, &o.okres_kod, nullptr, false, stav);
        m_mapa.AddRule(kIdDic, 1, &o.dic, nullptr, false, stav, 0, 10);
        break;
    case CBoKOrgdataWiz::kDruhZdravotniPojistovna:
        m_mapa.AddRule(kIdPojistovna, 54, &data.m_volba, &CBoKOrgdataWiz::OnPojistovna, true, stav,
                       0, 100);
        m_mapa.AddRule(kIdExport, 80, &o.m_bVolba1, nullptr, true, stav);
        break;
    default:
        m_mapa.AddRule(kIdNazev, 1, &o.nazev, nullptr, true, stav, 0, 100);
        break;
    }
    if (m_druh == CBoKOrgdataWiz::kDruhFinancniUrad) {
        for (int id : {kIdPredcisli1, kIdPredcisli2, kIdPredcisli3, kIdUfo})
            m_mapa.AddRule(id, 85);
        // ico_kod serves several controls: the tax office number with up to 3 characters, the code
        // with up to 5 and the IČ with up to 35. A change to how the field is stored affects them
        // all.
        m_mapa.AddRule(kIdCisloFU, 1, &o.ico_kod, &CBoKOrgdataWiz::OnCisloFU, false, 0, 0, 3);
        m_mapa.AddRule(kIdNazevFU, 86, &data.m_nazevFU);
    }
    m_mapa.AddRule(kIdMisto, 1, &o.misto, &CBoKOrgdataWiz::OnMisto, o.m_bMistoPovinne != 0, stav, 0,
                   48);
    if (o.m_bKod != 0)
        m_mapa.AddRule(kIdKod, 1, &o.ico_kod, nullptr, true, stav, 0, 5);
    if (o.m_bZkratka != 0)
        m_mapa.AddRule(kIdZkratka, 1, &o.zkratka, nullptr, true, stav, 0, 10);
    if (o.m_bIcoDic != 0) {
        m_mapa.AddRule(kIdIco, 1, &o.ico_kod, nullptr, false, stav, 0, 35);
        m_mapa.AddRule(kIdDic, 1, &o.dic, nullptr, false, stav, 0, 35);
    }
    if (o.m_bAdresa != 0)
        RegistrovatAdresu(m_mapa, data, stav, 0);
    if (o.m_bBanka != 0)
        RegistrovatBanku(m_mapa, data, stav, m_druh == CBoKOrgdataWiz::kDruhFinancniUrad ? 11 : 18,
                         maPenzijniSymboly(m_druh));
}

void CUiKOrgdataDlg::UpdateControls()
{
    CBoKOrgdataWiz& data = m_mapa.GetData();
    const bool upravy = data.m_stavZobrazeni == 0;
    if (QWidget* ok = GetDlgItem(this, kIdOk))
        ok->setEnabled(upravy);
    // The address is read only for organisations that have one. With display state 0 the
    // orientation number opens once a street is filled in; an empty street or a nonzero state
    // keeps it disabled.
    if (data.GetOrganizace().m_bAdresa != 0)
        m_mapa.SetDisabled(kIdOrient, data.GetAdresa().ulice.isEmpty() || !upravy);
    m_mapa.SetDisabled(kIdKod, m_druh == CBoKOrgdataWiz::kDruhSocialniSprava ||
                                   m_druh == CBoKOrgdataWiz::kDruhZdravotniPojistovna);
    if (m_druh == CBoKOrgdataWiz::kDruhZdravotniPojistovna)
        m_mapa.SetDisabled(kIdZkratka, true);
    // Account and bank institute become required together when the controller marks the bank
    // connection as used, and both are released when the flag is 0 again.
    m_mapa.SetRequired(kIdUcet, data.m_bBankaPouzita != 0);
    m_mapa.SetRequired(kIdUstav, data.m_bBankaPouzita != 0);
}

// The picker is given the controller, not the widgets, so LoadControls has to bring the new values
// to the screen. When it returns false nothing is reloaded and the form stays as it is.
void CUiKOrgdataDlg::OnUfo()
{
    if (VybratFinancniUrad(this, m_mapa.GetData()))
        LoadControls();
}
