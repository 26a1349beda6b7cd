/*
 * Lays out the month dialog in its two forms, draws the button pictures and ties the buttons to
 * the CBoKSetflagWiz in m_mapa. The public constructors put the months into that data first and
 * then call vytvor, which reads from it which form to build. RegisterControls binds the month
 * flags, the two bulk commands and, in the relief form, the choice. UpdateControls then brings the
 * lock of the row and the month pictures in line with the data.
 */
#include "forms/CUiKSetflagDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The pictures of the row, drawn rather than loaded; the picture's number stays on the widget
// as the property "obrazek".
QIcon setflagIkona(int obrazek)
{
    QPixmap pixmap(19, 19);
    // A new QPixmap has undefined content, so it is filled before anything is painted. A number
    // without a case below gives this plain square.
    pixmap.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter malir(&pixmap);
    malir.setRenderHint(QPainter::Antialiasing);
    QFont pismo = malir.font();
    pismo.setBold(true);
    // The size is in pixels, not points, so that the letter fits the 19-pixel square at any screen
    // resolution.
    pismo.setPixelSize(14);
    malir.setFont(pismo);
    const QRect plocha = pixmap.rect();
    switch (obrazek) {
    case CBoKSetflagWiz::kObrazekStisknuty:
        malir.setPen(QPen(Qt::black, 2));
        malir.drawPolyline(QPolygon({QPoint(4, 10), QPoint(8, 14), QPoint(15, 5)}));
        break;
    case CBoKSetflagWiz::kObrazekPrijemZ:
        malir.setPen(Qt::blue);
        malir.drawText(plocha, Qt::AlignCenter, QStringLiteral("Z"));
        break;
    case CBoKSetflagWiz::kObrazekNelze:
        malir.setPen(QPen(Qt::gray, 2));
        // Three pixels are taken off each side: the 19 by 19 square leaves a circle of 13 by 13
        // starting at (3, 3), which the slanted line crosses.
        malir.drawEllipse(plocha.adjusted(3, 3, -3, -3));
        malir.drawLine(QPoint(5, 14), QPoint(14, 5));
        break;
    case CBoKSetflagWiz::kObrazekStisknoutVse:
        // No pen is set for the two arrows, so they come out in the painter's default black.
        malir.drawText(plocha, Qt::AlignCenter, QStringLiteral("⇊"));
        break;
    case CBoKSetflagWiz::kObrazekUvolnitVse:
        malir.drawText(plocha, Qt::AlignCenter, QStringLiteral("⇈"));
        break;
    default:
        break;
    }
    return QIcon(pixmap);
}

void setflagObrazek(QWidget* widget, int obrazek)
{
    // The cast gives null for a null widget and for one that is not a button, and both are passed
    // over. The number kept in the property spares drawing the same icon again; a button that has
    // no such property yet reads as 0.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || button->property("obrazek").toInt() == obrazek)
        return;
    button->setProperty("obrazek", obrazek);
    button->setIcon(setflagIkona(obrazek));
    button->setIconSize(QSize(19, 19));
}

} // namespace

// Only what both forms share. The controls cannot be created here, since vytvor needs the data
// that the public constructors fill in afterwards.
CUiKSetflagDlg::CUiKSetflagDlg(int idd, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(idd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Nastavení zúčtování v měsících"));
}

CUiKSetflagDlg::CUiKSetflagDlg(qint32 mesice, qint32 editovatelne, quint8 kod,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiKSetflagDlg(kIddZakladni, kontext, parent)
{
    // The data must be set before vytvor, which takes the form from m_forma and not from the
    // dialog number.
    m_mapa.GetData().SetMesice(mesice, editovatelne, kod);
    vytvor();
}

CUiKSetflagDlg::CUiKSetflagDlg(qint32 mesice, qint32 editovatelne, qint32 prijmy, quint8 kod,
                               qint32 volba, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKSetflagDlg(kIddUleva, kontext, parent)
{
    m_mapa.GetData().SetMesiceUleva(mesice, editovatelne, prijmy, kod, volba);
    vytvor();
}

void CUiKSetflagDlg::vytvor()
{
    const bool uleva = m_mapa.GetData().m_forma == 1;
    auto* sloupec = new QVBoxLayout(this);
    auto* uvod = new QLabel(
        QStringLiteral("Zde se pomocí tlačítek nastavuje zúčtování v jednotlivých měsících."),
        this);
    SetDlgCtrlID(uvod, kIdText);
    uvod->setWordWrap(true);
    sloupec->addWidget(uvod);
    // The layout that receives the month row: the dialog's own column in the basic form, the
    // column of the group box in the relief form.
    QVBoxLayout* obsah = sloupec;
    if (uleva) {
        auto* skupina = new QGroupBox(QStringLiteral("Daňová úleva"), this);
        obsah = new QVBoxLayout(skupina);
        sloupec->addWidget(skupina);
        // Both radio buttons have the group box as parent, and Qt keeps radio buttons of one
        // parent mutually exclusive.
        auto* prijmy =
            new QRadioButton(QStringLiteral("Výsledek z údajů ve zdanitelných příjmech"), skupina);
        SetDlgCtrlID(prijmy, kIdVolbaPrijmy);
        obsah->addWidget(prijmy);
        auto* obrazky = new QHBoxLayout;
        obrazky->addSpacing(19);
        for (int m = 1; m <= CBoKSetflagWiz::kPocetMesicu; ++m) {
            // A picture only, yet a button, because setflagObrazek accepts nothing else. Without
            // focus and transparent to the mouse it cannot be pressed. Month 1 gets number 8001,
            // month 12 gets 8012.
            auto* obrazek = new QToolButton(skupina);
            SetDlgCtrlID(obrazek, kIdPrijemPrvni + m - 1);
            obrazek->setAutoRaise(true);
            obrazek->setFocusPolicy(Qt::NoFocus);
            obrazek->setAttribute(Qt::WA_TransparentForMouseEvents);
            obrazky->addWidget(obrazek);
        }
        obrazky->addStretch();
        obsah->addLayout(obrazky);
        auto* oprava = new QRadioButton(QStringLiteral("Oprava daňové úlevy v měsících:"), skupina);
        SetDlgCtrlID(oprava, kIdVolbaOprava);
        obsah->addWidget(oprava);
    } else {
        obsah->addWidget(new QLabel(QStringLiteral("Zúčtováno v měsících:"), this));
    }
    // In the relief form obsah was installed on the group box, so its parent widget is that box;
    // in the basic form the dialog itself is the parent.
    QWidget* rodic = uleva ? obsah->parentWidget() : this;
    // The month numbers stand right before the row, so that they hide with it.
    auto* cisla = new QLabel(QStringLiteral("  1.     2.     3.     4.     5.     6.     7.     "
                                            "8.     9.    10.   11.   12.  "),
                             rodic);
    obsah->addWidget(cisla);
    auto* rada = new QHBoxLayout;
    // The order of the calls is the order on screen and, by Qt's default, the tab order:
    // press-all, months 1 to 12, release-all. UpdateControls counts its fourteen buttons the same
    // way, so keep the row together.
    const auto tlacitko = [&](QAbstractButton* button, int id) {
        SetDlgCtrlID(button, id);
        button->setFocusPolicy(Qt::StrongFocus);
        rada->addWidget(button);
    };
    tlacitko(new QToolButton(rodic), kIdStisknoutVse);
    for (int m = 1; m <= CBoKSetflagWiz::kPocetMesicu; ++m)
        tlacitko(new QCheckBox(rodic), CBoKSetflagWiz::GetIdMesice(m));
    tlacitko(new QToolButton(rodic), kIdUvolnitVse);
    rada->addStretch();
    obsah->addLayout(rada);
    sloupec->addStretch();
    sloupec->addLayout(RadekOkStorno(this));
}

bool CUiKSetflagDlg::OnInitDialog()
{
    CUiXKontrolaDlg::OnInitDialog();
    // These two pictures and those of the income months do not depend on what the clerk presses,
    // so they are set once here; the month buttons get theirs in ukazObrazky.
    if (QWidget* vse = GetDlgItem(this, kIdStisknoutVse))
        setflagObrazek(vse, CBoKSetflagWiz::kObrazekStisknoutVse);
    if (QWidget* zadny = GetDlgItem(this, kIdUvolnitVse))
        setflagObrazek(zadny, CBoKSetflagWiz::kObrazekUvolnitVse);
    const CBoKSetflagWiz& data = m_mapa.GetData();
    if (data.m_forma == 1)
        for (int m = 1; m <= CBoKSetflagWiz::kPocetMesicu; ++m)
            if (QWidget* obrazek = GetDlgItem(this, kIdPrijemPrvni + m - 1))
                setflagObrazek(obrazek, data.GetObrazekPrijmu(m));
    return true;
}

void CUiKSetflagDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKSetflagWiz& data = m_mapa.GetData();
    // Months count from 1, flags from 0: month 12 is bound to m_priznaky[11]. A month that may not
    // be edited is registered as disabled.
    for (int m = 1; m <= CBoKSetflagWiz::kPocetMesicu; ++m)
        m_mapa.AddRule(CBoKSetflagWiz::GetIdMesice(m), 80, &data.m_priznaky[m - 1], nullptr, false,
                       data.IsEditovatelny(m) ? 0 : kStavDisabled);
    // The bulk buttons hold no value, so they have a handler in place of a field.
    m_mapa.AddRule(kIdStisknoutVse, 85, {}, &CBoKSetflagWiz::OnStisknoutVse);
    m_mapa.AddRule(kIdUvolnitVse, 85, {}, &CBoKSetflagWiz::OnUvolnitVse);
    if (data.m_forma == 1) {
        // Both radio buttons share m_volba; the second rule names the first button, which ties
        // them into one choice.
        m_mapa.AddRule(kIdVolbaPrijmy, 81, &data.m_volba);
        m_mapa.AddRule(kIdVolbaOprava, 81, &data.m_volba, nullptr, false, 0, kIdVolbaPrijmy);
    }
}

void CUiKSetflagDlg::UpdateControls()
{
    const CBoKSetflagWiz& data = m_mapa.GetData();
    // With m_volba 0 the months follow the income and the row is locked; with 1 it is open for
    // correction. The basic form has no such choice, so nothing is locked here.
    if (data.m_forma == 1)
        // The row of fourteen buttons from press-all to release-all.
        m_mapa.SetLockedRange(GetOkno(), kIdStisknoutVse, CBoKSetflagWiz::kPocetMesicu + 2,
                              data.m_volba == 0);
    ukazObrazky();
}

void CUiKSetflagDlg::ukazObrazky()
{
    // Cheap enough to run on each update, since setflagObrazek returns at once for a button whose
    // picture stays the same.
    const CBoKSetflagWiz& data = m_mapa.GetData();
    for (int m = 1; m <= CBoKSetflagWiz::kPocetMesicu; ++m)
        if (QWidget* button = GetDlgItem(this, CBoKSetflagWiz::GetIdMesice(m)))
            setflagObrazek(button, data.GetObrazekMesice(m));
}
