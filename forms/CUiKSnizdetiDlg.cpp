/*
 * Builds and shows one monthly tax relief of a wage item, with a layout that depends on the
 * relief's code. The constructor loads the item into the controller held by the control map, and
 * that code then decides which widgets are created. RegisterControls repeats the same choice by
 * kind to bind the controls to the controller's fields, so a control added in one place needs its
 * counterpart in the other. The month strips have no bound field and are filled from the
 * controller in UpdateControls. The bulk-change bar is created with the dialog but joins it only
 * during initialisation.
 */
#include "forms/CUiKSnizdetiDlg.h"

#include "forms/CAoHromadneParam.h"
#include "forms/CUiCalendarList.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

namespace {

using Druh = CBoKSnizdetiWiz::Druh;

// The child title is also the fallback for a code of no known kind, in line with GetDialogId and
// the layout in Sestavit.
QString titulek(Druh druh)
{
    switch (druh) {
    case Druh::Poplatnik:
        return QStringLiteral("Daňové zvýhodnění na poplatníka");
    case Druh::Invalidita:
        return QStringLiteral("Daňové zvýhodnění na invaliditu");
    case Druh::Student:
        return QStringLiteral("Daňová úleva na studenta");
    case Druh::Hypoteka:
        return QStringLiteral("Daňová úleva na hypotéku");
    default:
        return QStringLiteral("Daňové zvýhodnění na dítě");
    }
}

} // namespace

// Lets a caller test a code before opening the dialog, since the constructor takes any code and
// would give an unknown one the child layout.
bool CUiKSnizdetiDlg::JeKodUlevy(qint32 kod)
{
    return CBoKSnizdetiWiz::GetDruh(kod) != Druh::Jiny;
}

// Static choice by code alone, because the constructor needs the id for the base class before the
// controller exists.
int CUiKSnizdetiDlg::GetDialogId(qint32 kod)
{
    switch (CBoKSnizdetiWiz::GetDruh(kod)) {
    case Druh::Poplatnik:
        return kIddPoplatnik;
    case Druh::Invalidita:
        return kIddInvalidita;
    case Druh::Student:
        return kIddStudent;
    case Druh::Hypoteka:
        return kIddHypoteka;
    default:
        return kIddDite;
    }
}

CUiKSnizdetiDlg::CUiKSnizdetiDlg(CBoMzdyStroj& stroj, const CBoMzdaS& polozka, qint32 kod,
                                 const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(GetDialogId(kod), parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext())),
      m_pBar(new CUiHromadneDlgBar(Kontext()))
{
    // Must precede Sestavit, which reads the code from the controller to pick the title and the
    // rows.
    m_mapa.GetData().SetPolozka(stroj, polozka, kod);
    Sestavit();
    SetNavigace(true);
}

CUiKSnizdetiDlg::~CUiKSnizdetiDlg()
{
    // An attached bar is a child of the dialog and goes with it.
    if (!m_bPripojena)
        delete m_pBar;
}

// Rows are placed by the running index r, which each step moves on. For a mortgage the four
// contract fields take rows 0 to 3, the end month 4, the two counts 5 and 6, the calendar header 7
// and the month strip 8.
void CUiKSnizdetiDlg::Sestavit()
{
    const CBoKSnizdetiWiz& w = m_mapa.GetData();
    const Druh druh = CBoKSnizdetiWiz::GetDruh(w.m_nKod);
    setWindowTitle(titulek(druh));
    auto* hlavni = new QVBoxLayout(this);
    auto* m = new QGridLayout;
    hlavni->addLayout(m);
    int r = 0;
    // A field in column 0 spans two columns and closes its row; one in another column spans one
    // and leaves r where it is.
    const auto edit = [&](const QString& popis, int id, int sloupec = 0) {
        PridatEdit(this, m, r, sloupec, popis, id, 0, sloupec == 0 ? 2 : 1);
        if (sloupec == 0)
            ++r;
    };
    QFont tucne = font();
    tucne.setBold(true);
    tucne.setPointSize(12);
    const auto text = [&](int id, int sloupec, int sirka) {
        auto* popis = new QLabel(this);
        SetDlgCtrlID(popis, id);
        popis->setFont(tucne);
        m->addWidget(popis, r, sloupec, 1, sirka);
        return popis;
    };
    if (druh == Druh::Poplatnik || druh == Druh::Invalidita) {
        text(kIdNadpis, 0, 3);
        ++r;
    }
    // The taxpayer and disability kinds have no entry fields here; their heading label above
    // stands in for them.
    switch (druh) {
    case Druh::Dite:
    case Druh::Jiny:
        edit(QStringLiteral("Příjmení, jméno:"), kIdJmeno);
        edit(QStringLiteral("Rodné číslo:"), kIdRodneCislo);
        PridatPole(this, m, r++, 0, QString(), new QComboBox, kIdVarianta, 2);
        break;
    case Druh::Student:
        edit(QStringLiteral("Název školy:"), kIdSkola);
        edit(QStringLiteral("Adresa:"), kIdAdresa);
        // Town and post code share a row, so only the second call advances r.
        PridatEdit(this, m, r, 0, QStringLiteral("Město, P S Č:"), kIdMesto, 0);
        PridatEdit(this, m, r++, 1, QString(), kIdPsc, 0);
        edit(QStringLiteral(" I Č:"), kIdIco);
        break;
    case Druh::Hypoteka:
        edit(QStringLiteral("Smlouva číslo:"), kIdSmlouva);
        edit(QStringLiteral("Banka:"), kIdBanka);
        edit(QStringLiteral("Adresa předmětu:"), kIdAdresaHypoteky);
        edit(QStringLiteral("Roční částka :"), kIdRocne);
        break;
    default:
        break;
    }
    if (druh != Druh::Poplatnik && druh != Druh::Invalidita)
        edit(QStringLiteral("Do [měsíc/rok]:"), kIdKonec);
    if (druh == Druh::Hypoteka) {
        edit(QStringLiteral("Počet měsíců v roce:"), kIdMesicu);
        edit(QStringLiteral("Počet účastníků:"), kIdUcastniku);
    }
    m->addWidget(new QLabel(QStringLiteral("Odpočet za rok:"), this), r, 0);
    m_hlavicka = new CUiCalendarList(0, 24, this);
    SetDlgCtrlID(m_hlavicka, kIdHlavicka);
    m->addWidget(m_hlavicka, r++, 1, 1, 2);
    // The index ties together the control id, the slot in m_mesice and the row number later passed
    // to FillMesice, so the three must stay in step.
    const auto radek = [&](int index, QWidget* popis) {
        m->addWidget(popis, r, 0);
        auto* mesice = new CUiCalendarList(CUiCalendarList::kObrazkyProhlaseni, 24, this);
        SetDlgCtrlID(mesice, kIdMesice[index]);
        m_mesice[index] = mesice;
        m->addWidget(mesice, r++, 1, 1, 2);
    };
    // The taxpayer kind has four captioned strips and puts the year on a line of its own below
    // them. The other kinds have a single strip in slot 0, with the year label as its caption.
    if (druh == Druh::Poplatnik) {
        radek(0, new QLabel(QStringLiteral("Podepsal prohlášení"), this));
        radek(1, new QLabel(QStringLiteral("Nepodepsal, danit srážkově"), this));
        auto* zalohova = new QLabel(this);
        SetDlgCtrlID(zalohova, kIdZalohova);
        radek(2, zalohova);
        radek(3, new QLabel(QStringLiteral("Odpočet na poplatníka"), this));
        text(kIdRok, 0, 1);
        ++r;
    } else {
        auto* rok = new QLabel(this);
        SetDlgCtrlID(rok, kIdRok);
        rok->setFont(tucne);
        radek(0, rok);
    }
    hlavni->addLayout(RadekOkStorno(this));
}

void CUiKSnizdetiDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKSnizdetiWiz& w = m_mapa.GetData();
    // Binds a control in the disabled state, so the value is shown but can't be edited. The rules
    // keep pointers into the controller, which lives inside the same map.
    const auto zobrazit = [&](int id, int typ, KontrolaPole pole) {
        m_mapa.AddRule(id, typ, pole, nullptr, false, kStavDisabled);
    };
    switch (CBoKSnizdetiWiz::GetDruh(w.m_nKod)) {
    case Druh::Poplatnik:
        m_mapa.AddRule(kIdNadpis, 86, &w.m_strNadpis);
        m_mapa.AddRule(kIdZalohova, 86, &w.m_strZalohova);
        // An empty field is passed because a strip shows several months and gets its content from
        // UpdateControls, not from one variable.
        for (const int id : kIdMesice)
            zobrazit(id, 85, {});
        m_mapa.AddRule(kIdRok, 86, &w.m_strRok);
        break;
    case Druh::Dite:
        zobrazit(kIdJmeno, 1, &w.m_strJmeno);
        zobrazit(kIdRodneCislo, 1, &w.m_strRodneCislo);
        zobrazit(kIdVarianta, 55, &w.m_nVariantaDitete);
        zobrazit(kIdKonec, 15, &w.m_konec);
        zobrazit(kIdMesice[0], 85, {});
        m_mapa.AddRule(kIdRok, 86, &w.m_strRok);
        break;
    case Druh::Invalidita:
        m_mapa.AddRule(kIdNadpis, 86, &w.m_strNadpis);
        zobrazit(kIdMesice[0], 85, {});
        m_mapa.AddRule(kIdRok, 86, &w.m_strRok);
        break;
    case Druh::Student:
        zobrazit(kIdSkola, 1, &w.m_strSkola);
        zobrazit(kIdAdresa, 1, &w.m_strAdresa);
        zobrazit(kIdMesto, 1, &w.m_strMesto);
        zobrazit(kIdPsc, 1, &w.m_strPsc);
        zobrazit(kIdIco, 1, &w.m_strIco);
        zobrazit(kIdKonec, 15, &w.m_konec);
        zobrazit(kIdMesice[0], 85, {});
        m_mapa.AddRule(kIdRok, 86, &w.m_strRok);
        break;
    case Druh::Hypoteka:
        zobrazit(kIdSmlouva, 1, &w.m_strSmlouva);
        zobrazit(kIdRocne, 10, &w.m_dRocne);
        zobrazit(kIdBanka, 1, &w.m_strBanka);
        zobrazit(kIdAdresaHypoteky, 1, &w.m_strAdresa);
        zobrazit(kIdMesicu, 8, &w.m_nMesicu);
        // Registered without the disabled state, unlike the other mortgage fields.
        m_mapa.AddRule(kIdUcastniku, 8, &w.m_nUcastniku8);
        zobrazit(kIdKonec, 15, &w.m_konec);
        zobrazit(kIdMesice[0], 85, {});
        m_mapa.AddRule(kIdRok, 86, &w.m_strRok);
        break;
    default:
        break;
    }
}

void CUiKSnizdetiDlg::UpdateControls()
{
    CBoKSnizdetiWiz& w = m_mapa.GetData();
    // Slots without a strip are null and skipped, so the same loop serves the kinds with one strip
    // and the one with four.
    for (int radek = 0; radek < int(m_mesice.size()); ++radek)
        if (m_mesice[radek])
            w.FillMesice(radek, *m_mesice[radek]);
    if (m_hlavicka)
        m_hlavicka->Refresh();
}

bool CUiKSnizdetiDlg::OnInitDialog()
{
    // The header and strips get their columns before the base initialisation runs, so anything it
    // puts into them finds the columns ready.
    if (m_hlavicka)
        m_hlavicka->SetupColumns();
    for (CUiCalendarList* mesice : m_mesice)
        if (mesice)
            mesice->SetupColumns();
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The flag keeps a repeated initialisation from attaching the bar twice and tells the
    // destructor who owns it. If CreateBar returns false, the bar stays with this class and the
    // dialog's own result is still returned unchanged.
    if (!m_bPripojena)
        m_bPripojena =
            m_pBar->CreateBar(this, HromadneInfoSlozky(Kontext(), quint16(GetKontroler().m_nKod)),
                              GetHromadneParamDokumentu());
    return vysledek;
}
