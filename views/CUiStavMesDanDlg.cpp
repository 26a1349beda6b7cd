/*
 * Shows the tax overpayments of one month and takes in the amounts returned to the tax office with
 * their dates. The five kinds of overpayment are handled by an index from 0 to 4, which the small
 * helpers turn into the matching structure member, so the loops that build the fields and the loop
 * that reads them agree. The constructor fills m_castky and m_data, the fields are built from
 * these, and prevzit() puts the entries back into them. OK and the navigation buttons both go
 * through prevzit() before the dialog closes, unless it is read-only.
 */
#include "views/CUiStavMesDanDlg.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/ParseDDX.h"
#include "forms/FirmaData.h"
#include "forms/KontrolaTlacitka.h"
#include "payroll/core/CAoStavMes.h"
#include "ui/DlgItem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The overpayment fields: before and after the first settlement, by kind (slv, dan, rok, mes,
// dansr), as the month's tax row holds them.
constexpr int kStavDanPrepl[5] = {8016, 2263, 2265, 2264, 2269};
constexpr int kStavDanPreplPo1[5] = {8017, 2266, 2268, 2267, 2270};
// The position in these tables is the kind, and it has to match the pointer arrays below as well
// as kIdVraceno and kIdVracDat. Kinds 0 to 3 belong to the advance tax and 4 to the withholding
// tax, so a reordered or added kind also affects the loop bounds in vytvorit() and prevzit().
const char* const kStavDanPopisy[5] = {"Na dani po slevě:", "Na roč.zúčt.daně:", "Doplatky bonusů:",
                                       "Měsíční bonusy:", "Na srážkové dani:"};
const char* const kStavDanVraceno[5] = {"Na daň po slevě:", "Na roč.zúčt.daně:", "Doplatky bonusů:",
                                        "Měsíční bonusy:", "Na srážkovou daň:"};

// Gives a pointer into the caller's structure, so a write through it changes that structure, and
// it's valid only while the structure lives. The index isn't checked and has to be 0 to 4; the
// same holds for the three helpers that follow.
qint32* stavDanPrepl(CAoStavDan::Castky& c, int druh)
{
    qint32* pole[5] = {&c.preplslv, &c.prepldan, &c.preplrok, &c.preplmes, &c.prepldansr};
    return pole[druh];
}

qint32* stavDanPreplPo1(CAoStavDan::Castky& c, int druh)
{
    qint32* pole[5] = {&c.preplslvpo1, &c.prepldanpo1, &c.preplrokpo1, &c.preplmespo1,
                       &c.prepldansrpo1};
    return pole[druh];
}

qint32* stavDanVraceno(CAoStavDan::Castky& c, int druh)
{
    qint32* pole[5] = {&c.vraceno_slv, &c.vraceno_dan, &c.vraceno_rok, &c.vraceno_mes,
                       &c.vraceno_dansr};
    return pole[druh];
}

// The dates are kept in Data, apart from the amounts in Castky, which is why prevzit() has to copy
// and store two structures.
COleDateTime* stavDanVracDat(CAoStavDan::Data& d, int druh)
{
    COleDateTime* pole[5] = {&d.vracdat_slv, &d.vracdat_dan, &d.vracdat_rok, &d.vracdat_mes,
                             &d.vracdat_dansr};
    return pole[druh];
}

// Amounts are kept in hundredths and shown in whole crowns.
QString stavDanCastka(qint32 setiny)
{
    // Integer division cuts toward zero: 12345 hundredths are shown as 123 crowns and -150 as -1.
    return FormatCastka(setiny / 100);
}

// Reads whole crowns into hundredths: "1 250" loses its space, is read as 1250 and gives 125000.
// An empty text means 0. Text that isn't a whole number, such as "12,50", is refused and leaves
// `setiny` untouched.
bool stavDanCtiCastku(const QString& text, qint32& setiny)
{
    QString cisla = text;
    cisla.remove(u' ');
    if (cisla.isEmpty()) {
        setiny = 0;
        return true;
    }
    bool ok = false;
    const qint64 koruny = cisla.toLongLong(&ok);
    // The amount in hundredths has to fit the stored 32 bits.
    if (!ok || koruny > 21474836 || koruny < -21474836)
        return false;
    // The product is computed in 64 bits and then narrowed. The largest accepted amount, 21474836,
    // gives 2147483600, which fits under 2147483647; one crown more would give 2147483700 and
    // overflow.
    setiny = qint32(koruny * 100);
    return true;
}

} // namespace

CUiStavMesDanDlg::CUiStavMesDanDlg(const CAoObdobi& obdobi, qint32 org, const CAoStavMes& mesic,
                                   const CAoStavDan& dan, const CBoFormKontext& kontext,
                                   QWidget* parent)
    : CUiXDialogEx(parent), CUiKontextOkna(kontext), m_obdobi(obdobi), m_castky(dan.GetCastky()),
      m_data(dan.GetData())
{
    setWindowTitle(QStringLiteral("Informace o přeplatcích daně při vyúčtování"));
    QString urad;
    if (Kontext().GetCasovyStav())
        urad = FirmaData::OrganAdresa(Kontext(), org).FormatNazevMisto();
    // A month before the processed one is history: it is shown only.
    if (Kontext().GetCasovyStav() && obdobi.IsBefore(Kontext().GetAktualniObdobi()))
        SetReadOnly(true);
    // Has to follow SetReadOnly(): the fields and the OK button take their state from IsReadOnly()
    // while they are being created and aren't updated later.
    vytvorit(urad, mesic);
}

// The id is the only link to the field afterwards, since OnInitDialog() and prevzit() look it up
// by number. A field that only displays a value also gives up the focus, so Tab moves just among
// the fields that can be edited.
QLineEdit* CUiStavMesDanDlg::pole(int id, bool upravitelne)
{
    auto* edit = new QLineEdit(this);
    SetDlgCtrlID(edit, id);
    edit->setReadOnly(!upravitelne);
    if (!upravitelne)
        edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

void CUiStavMesDanDlg::vytvorit(const QString& urad, const CAoStavMes& mesic)
{
    auto* sloupec = new QVBoxLayout(this);
    auto* hlavicka = new QGridLayout;
    hlavicka->addWidget(new QLabel(QStringLiteral("Název a místo FÚ:"), this), 0, 0);
    QLineEdit* nazev = pole(kIdUrad, false);
    nazev->setText(urad);
    hlavicka->addWidget(nazev, 0, 1, 1, 3);
    hlavicka->addWidget(new QLabel(QStringLiteral("Datum výplaty:"), this), 1, 0);
    QLineEdit* vyplata = pole(kIdVyplata, false);
    vyplata->setText(FormatDatum(mesic.vyuct).trimmed());
    hlavicka->addWidget(vyplata, 1, 1);
    hlavicka->addWidget(new QLabel(QStringLiteral("Datum výplaty (1.vyúčt.):"), this), 1, 2);
    QLineEdit* vyplata1 = pole(kIdVyplata1, false);
    vyplata1->setText(FormatDatum(mesic.vyuctpred).trimmed());
    hlavicka->addWidget(vyplata1, 1, 3);
    sloupec->addLayout(hlavicka);

    // Overpayments: advance tax (four rows) and withholding tax (one), found at the
    // settlement (left) and after the first settlement (right).
    const auto preplatky = [&](const QString& titulek, int od, int do_) {
        auto* box = new QGroupBox(titulek, this);
        auto* mrizka = new QGridLayout(box);
        for (int druh = od; druh < do_; ++druh) {
            // Rows count from the start of the box: kind 4 in the box that begins at 4 lands in
            // row 0.
            const int radek = druh - od;
            mrizka->addWidget(new QLabel(QString::fromUtf8(kStavDanPopisy[druh]), box), radek, 0);
            QLineEdit* pred = pole(kStavDanPrepl[druh], false);
            pred->setText(stavDanCastka(*stavDanPrepl(m_castky, druh)));
            mrizka->addWidget(pred, radek, 1);
            QLineEdit* po = pole(kStavDanPreplPo1[druh], false);
            po->setText(stavDanCastka(*stavDanPreplPo1(m_castky, druh)));
            mrizka->addWidget(po, radek, 2);
        }
        sloupec->addWidget(box);
    };
    // The upper bound is exclusive, so 0 to 4 covers the four advance-tax kinds and 4 to 5 the
    // single withholding one.
    preplatky(QStringLiteral("Přeplatky zálohové daně:"), 0, 4);
    preplatky(QStringLiteral("Přeplatky srážkové daně:"), 4, 5);

    // Returned to the office: the amounts typed in red on yellow, each with its date.
    const auto vraceno = [&](const QString& titulek, int od, int do_) {
        auto* box = new QGroupBox(titulek, this);
        auto* mrizka = new QGridLayout(box);
        for (int druh = od; druh < do_; ++druh) {
            const int radek = druh - od;
            mrizka->addWidget(new QLabel(QString::fromUtf8(kStavDanVraceno[druh]), box), radek, 0);
            QLineEdit* castka = pole(kIdVraceno[druh], !IsReadOnly());
            castka->setText(stavDanCastka(*stavDanVraceno(m_castky, druh)));
            // Starting from the field's own palette changes just the text and background colours
            // and keeps the other roles.
            QPalette barvy = castka->palette();
            barvy.setColor(QPalette::Text, QColor(255, 0, 0));
            barvy.setColor(QPalette::Base, QColor(255, 255, 0));
            castka->setPalette(barvy);
            mrizka->addWidget(castka, radek, 1);
            mrizka->addWidget(new QLabel(QStringLiteral("Datum vrácení:"), box), radek, 2);
            QLineEdit* datum = pole(kIdVracDat[druh], !IsReadOnly());
            datum->setText(FormatDatum(*stavDanVracDat(m_data, druh)).trimmed());
            mrizka->addWidget(datum, radek, 3);
        }
        sloupec->addWidget(box);
    };
    vraceno(QStringLiteral("Vráceno na úhradu zálohové daně:"), 0, 4);
    vraceno(QStringLiteral("Vráceno na úhradu srážkové daně:"), 4, 5);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setEnabled(!IsReadOnly());
    SetDlgCtrlID(ok, kIdOk);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    SetDlgCtrlID(storno, kIdStorno);
    connect(storno, &QPushButton::clicked, this, [this] { reject(); });
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    sloupec->addLayout(tlacitka);
    QPushButton* predchozi = nullptr;
    QPushButton* dalsi = nullptr;
    // The buttons are used only when InsertNavButtons() reports success. Each passes its own id to
    // Posun(), which makes it the dialog's result, so the caller can tell the direction.
    if (InsertNavButtons(ok, predchozi, dalsi)) {
        connect(predchozi, &QPushButton::clicked, this, [this] { Posun(kIdPredchozi); });
        connect(dalsi, &QPushButton::clicked, this, [this] { Posun(kIdDalsi); });
    }
}

// The focus is requested through a zero timer, so it is set once the event loop runs again and not
// in the middle of the initialisation. With the field as the timer's context, the call is dropped
// if the field is destroyed first.
bool CUiStavMesDanDlg::OnInitDialog()
{
    const bool vysledek = CUiXDialogEx::OnInitDialog();
    // The clerk starts at the return of the annual settlement's tax.
    if (QWidget* prvni = GetDlgItem(this, kIdVraceno[1]); prvni && !IsReadOnly())
        QTimer::singleShot(0, prvni, [prvni] { prvni->setFocus(); });
    return vysledek;
}

// A read-only dialog can't be confirmed by any route, not just through the disabled button; it is
// left by Storno or by navigation.
void CUiStavMesDanDlg::accept()
{
    if (!IsReadOnly() && prevzit())
        CUiXDialogEx::accept();
}

void CUiStavMesDanDlg::Posun(int kod)
{
    // Unlike accept(), a read-only month may be left this way, with its fields not read at all. In
    // an editable one an invalid entry keeps the clerk on the month until it is corrected.
    if (IsReadOnly() || prevzit())
        done(kod);
}

// Takes over all the entries or none. They are read into local copies, so if the date of kind 3 is
// invalid, kinds 0 to 2 already read are discarded with the copies and the members keep their
// former values. Checking stops at the first bad field, going kind by kind with the amount before
// the date.
bool CUiStavMesDanDlg::prevzit()
{
    CAoStavDan::Castky castky = m_castky;
    CAoStavDan::Data data = m_data;
    for (int druh = 0; druh < 5; ++druh) {
        auto* castka = qobject_cast<QLineEdit*>(GetDlgItem(this, kIdVraceno[druh]));
        auto* datum = qobject_cast<QLineEdit*>(GetDlgItem(this, kIdVracDat[druh]));
        // Selecting the whole text lets the clerk's next keystroke replace the refused entry.
        const auto odmitnout = [this](QLineEdit* pole, const QString& text) {
            QMessageBox::warning(this, windowTitle(), text);
            pole->setFocus();
            pole->selectAll();
        };
        if (!stavDanCtiCastku(castka->text(), *stavDanVraceno(castky, druh))) {
            odmitnout(castka, QStringLiteral("Částka musí být celé číslo korun."));
            return false;
        }
        COleDateTime vraceni;
        // A failed parse counts as an error only when the field holds something besides spaces, so
        // the date may be left blank, even beside a non-zero amount.
        if (!ParseDatum(datum->text(), vraceni, nullptr) && !datum->text().trimmed().isEmpty()) {
            odmitnout(datum, QStringLiteral("Datum vrácení není platné datum."));
            return false;
        }
        *stavDanVracDat(data, druh) = vraceni;
    }
    // Reached only after all five kinds have passed, so amounts and dates change together.
    m_castky = castky;
    m_data = data;
    return true;
}
