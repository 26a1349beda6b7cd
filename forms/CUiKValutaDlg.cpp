/*
 * Builds the form for one currency's code, name, rate and units in one month, and defines the
 * helper functions for the month title and the history list. The constructor creates the controls
 * and gives them their ids, RegisterControls binds the same ids to the controller's fields, and
 * OnInitDialog then fills in the month title and the history rows. The second constructor
 * delegates to the first and loads an existing currency into the controller before the dialog is
 * initialised. Both the rate and the units follow one closing state, read when the rules are
 * registered.
 */
#include "forms/CUiKValutaDlg.h"

#include "common/CAoObdobi.h"
#include "common/Language.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/PrintfFormat.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>

namespace {

constexpr double kMilion = 1000000.0;
constexpr int kIdNadpisMesice = 6825;

class VelkaPismenaValidator : public QValidator
{
public:
    using QValidator::QValidator;

    // The text is rewritten through the reference, and QLineEdit takes over the changed string, so
    // "eur" becomes "EUR" while it is typed. Nothing is ever refused here; limits on length and
    // content are kept elsewhere.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QString textRetezce(int id, const QString& vychozi)
{
    // The fallback goes in first, so it is what the caller gets if the load leaves the text
    // untouched.
    QString text = vychozi;
    LoadStringJazyk(text, id, 1);
    return text;
}

} // namespace

bool IsMeziUzaverkami(const CBoFormKontext& kontext)
{
    // Without a period state the answer is false, so the monthly fields are not held back.
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav && stav->IsMeziUzaverkamiFlag();
}

void VelkaPismena(QLineEdit* pole)
{
    // QLineEdit does not take ownership of a validator, so the field is made its parent and
    // deletes it.
    pole->setValidator(new VelkaPismenaValidator(pole));
}

QWidget* HistorieSkupina(QWidget* okno, QStandardItemModel* model,
                         std::initializer_list<int> titulky,
                         std::initializer_list<const char16_t*> vychozi, int id)
{
    QStringList hlavicky;
    // Titles and fallbacks are paired by position, and this pointer moves on without a bounds
    // check: vychozi must have at least as many entries as titulky.
    auto text = vychozi.begin();
    for (const int titulek : titulky)
        hlavicky.append(textRetezce(titulek, QString::fromUtf16(*text++)));
    auto* skupina = new QGroupBox(QStringLiteral("Historie"), okno);
    auto* obsah = new QVBoxLayout(skupina);
    obsah->addWidget(TabulkaHistorie(okno, model, hlavicky, id));
    return skupina;
}

void NadpisMesice(const CBoFormKontext& kontext, QWidget* okno, int id)
{
    // The cast gives null both for a missing control and for one that is not a group box; the
    // title is then left as it was.
    auto* skupina = qobject_cast<QGroupBox*>(GetDlgItem(okno, id));
    if (!skupina)
        return;
    // The processed month, also while a past period is being looked at.
    const CAoObdobi obdobi = kontext.GetCasovyStav() ? kontext.GetAktualniObdobi() : CAoObdobi();
    // The loaded pattern must keep its single %s, as the month name is the one argument passed.
    skupina->setTitle(
        platform::formatPrintf(textRetezce(kIdNadpisMesice, QStringLiteral("Aktuální měsíc: %s")),
                               {obdobi.FormatNazevMesice()}));
}

void PridatRadekHistorie(QStandardItemModel* model, const CAoObdobi& obdobi, const QString& prvni,
                         const QString& druha)
{
    // The model holds finished texts, so numbers must be formatted by the caller. appendRow takes
    // ownership of the three items.
    auto* hodnota1 = new QStandardItem(prvni);
    auto* hodnota2 = new QStandardItem(druha);
    hodnota1->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hodnota2->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model->appendRow({new QStandardItem(obdobi.FormatNazevMesice()), hodnota1, hodnota2});
}

CUiKValutaDlg::CUiKValutaDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Valuta"));
    auto* sloupec = new QVBoxLayout(this);

    // Each label is made before its control, so that it shows and hides with it.
    const auto edit = [this](QHBoxLayout* radek, const QString& popis, int id, int delka) {
        auto* label = new QLabel(popis, this);
        auto* pole = new QLineEdit(this);
        // A length of 0 means that no limit is set and QLineEdit keeps its default; the rate field
        // is made that way.
        if (delka)
            pole->setMaxLength(delka);
        SetDlgCtrlID(pole, id);
        label->setBuddy(pole);
        radek->addWidget(label);
        radek->addWidget(pole);
        return pole;
    };
    auto* hlavicka = new QHBoxLayout;
    VelkaPismena(edit(hlavicka, QStringLiteral("Kód:"), kIdKod, CBoKValutaWiz::kMaxKod));
    edit(hlavicka, QStringLiteral("Název:"), kIdNazev, CBoKValutaWiz::kMaxNazev);
    sloupec->addLayout(hlavicka);

    // This title is only a start value: NadpisMesice finds the box by kIdObdobi and replaces it
    // with one that names the month.
    auto* mesic = new QGroupBox(QStringLiteral("Aktuální měsíc"), this);
    SetDlgCtrlID(mesic, kIdObdobi);
    auto* kurz = new QHBoxLayout(mesic);
    edit(kurz, QStringLiteral("Kurz:"), kIdKurz, 0);
    auto* jednotkyLabel = new QLabel(QStringLiteral("Jednotky:"), mesic);
    auto* jednotky = new QComboBox(this);
    SetDlgCtrlID(jednotky, kIdJednotky);
    jednotkyLabel->setBuddy(jednotky);
    kurz->addWidget(jednotkyLabel);
    kurz->addWidget(jednotky);
    sloupec->addWidget(mesic);

    m_pHistorie = new QStandardItemModel(this);
    sloupec->addWidget(HistorieSkupina(this, m_pHistorie, {6822, 6823, 6824},
                                       {u"Období", u"Kurz", u"Jednotky"}, kIdHistorie));
    // The month, the rate and the units in columns of their own widths, as the clerk can
    // widen them.
    if (auto* historie = qobject_cast<QTableView*>(GetDlgItem(this, kIdHistorie))) {
        QHeaderView* hlavicka = historie->horizontalHeader();
        hlavicka->setSectionResizeMode(QHeaderView::Interactive);
        // A stretched last section would ignore the width of 100 set for the units below.
        hlavicka->setStretchLastSection(false);
        const int sirky[] = {150, 100, 100};
        for (int i = 0; i < 3; ++i)
            hlavicka->resizeSection(i, sirky[i]);
    }

    sloupec->addLayout(RadekOkStorno(this));
}

CUiKValutaDlg::CUiKValutaDlg(quint16 cislo, const CAoObdobi& obdobi, const CBoFormKontext& kontext,
                             QWidget* parent)
    : CUiKValutaDlg(kontext, parent)
{
    // The controls already exist here, and the values must be loaded before OnInitDialog, which
    // reads the history from the controller.
    m_mapa.GetData().LoadValuta(cislo, obdobi);
    SetNavigace(true);
}

void CUiKValutaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    // The rules receive the addresses of these members. The controller lives inside m_mapa, so the
    // bound fields last as long as the map that uses them.
    CBoKValutaWiz& data = m_mapa.GetData();
    // The rate of a month whose pay is being closed stays as it was computed with.
    const quint32 mesicniStav = IsMeziUzaverkami(Kontext()) ? 1 : 0;
    m_mapa.AddRule(kIdKod, 1, &data.m_kod, nullptr, true, 0, 0, CBoKValutaWiz::kMaxKod);
    m_mapa.AddRule(kIdNazev, 1, &data.m_nazev, nullptr, true, 0, 0, CBoKValutaWiz::kMaxNazev);
    // Zero shows as an empty field, which the check refuses with its own message (not as an
    // empty required field), so the rate is not marked required.
    m_mapa.AddRule(kIdKurz, 10, &data.m_kurz, nullptr, false, mesicniStav, 1);
    // The units share the rate's state, because a rate means nothing without the number of units
    // it is for; code and name get state 0 and do not depend on the closing.
    m_mapa.AddRule(kIdJednotky, 54, &data.m_jednotky, nullptr, true, mesicniStav);
    // Each message is tied to the field it is about; three of them, zero, negative and too large,
    // lead to the rate.
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaKod, kIdKod);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaNazev, kIdNazev);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaKurz, kIdKurz);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaZapornyKurz, kIdKurz);
    m_mapa.SetMessageControl(kZpravaKodExistuje, kIdKod);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaKurzVelky, kIdKurz);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaJednotky, kIdJednotky);
}

bool CUiKValutaDlg::OnInitDialog()
{
    // The base initialisation runs first and its result is returned unchanged; the title and the
    // history do not affect it.
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    NadpisMesice(Kontext(), this, kIdObdobi);
    UkazatHistorii();
    return vysledek;
}

void CUiKValutaDlg::UkazatHistorii()
{
    // Removing the rows keeps the column titles and widths, which clear() on the model would drop.
    // It also lets the method be called again without doubling the rows.
    m_pHistorie->removeRows(0, m_pHistorie->rowCount());
    for (const auto& [obdobi, mes] : m_mapa.GetData().GetHistorie()) {
        // The rate is stored as a whole number of millionths: 25340000 is divided by 1000000 and
        // shown as "25.340000", so all six stored places stay visible.
        PridatRadekHistorie(m_pHistorie, obdobi,
                            platform::formatPrintf(u"%.6f", {double(mes.kurz) / kMilion}),
                            platform::formatPrintf(u"%d", {qint64(mes.GetPocetJednotek())}));
    }
}
