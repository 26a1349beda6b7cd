/*
 * Edits a shift rota of hours per day and hands it back to the caller. UpravitTurnus runs the
 * dialog, whose constructor builds a field for every possible day and loads the controller.
 * RegisterControls binds all the day fields, and UpdateControls opens only as many as the current
 * length. The button that ended the dialog decides whether the calendar is changed and from which
 * day.
 */
#include "forms/CUiKTurnusDlg.h"

#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// Five characters hold a time such as 12:30; the same limit goes to the field and to its rule.
constexpr int kTurnusDelkaDne = 5;
constexpr int kTurnusDnuRadku = 7;

QPushButton* turnusTlacitko(QWidget* okno, QHBoxLayout* radek, const QString& text, int id)
{
    auto* tlacitko = new QPushButton(text, okno);
    tlacitko->setAutoDefault(false);
    SetDlgCtrlID(tlacitko, id);
    radek->addWidget(tlacitko);
    return tlacitko;
}

} // namespace

CUiKTurnusDlg::CUiKTurnusDlg(quint16 cisloPp, const CBoKTurnusWiz::Dny& dny, quint8 zacatek,
                             qint32 sablona, quint8 delka, const CBoFormKontext& kontext,
                             QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Zadávání turnusu"));
    auto* sloupec = new QVBoxLayout(this);

    auto* hlava = new QGridLayout;
    PridatEdit(this, hlava, 0, 0, QStringLiteral("Den začátku turnusu:"), kIdZacatek, 2);
    // RegisterControls adds no rule for this field, and without a focus policy Tab passes it by.
    QLineEdit* info = PridatEdit(this, hlava, 0, 2, QString(), kIdZacatekInfo, 0);
    info->setReadOnly(true);
    info->setFocusPolicy(Qt::NoFocus);
    PridatEdit(this, hlava, 1, 0, QStringLiteral("Délka turnusu:"), kIdDelka, 2);
    PridatEdit(this, hlava, 1, 2, QString(), kIdSouhrn, 0);
    PridatPole(this, hlava, 2, 0, QString(),
               new QCheckBox(
                   QStringLiteral("Kalendář úvazku podle šablony (pro 7 denní šablonu turnusu)")),
               kIdSablona, 3);
    sloupec->addLayout(hlava);

    // Four rows of seven days, each field under its day number, which hides with it.
    auto* mrizka = new QGridLayout;
    for (int den = 0; den < CBoKTurnusWiz::kMaxDelka; ++den) {
        // The number first: a label stands before its field in the window's order.
        auto* cislo = new QLabel(QString::number(den + 1), this);
        auto* pole = new QLineEdit(this);
        pole->setMaxLength(kTurnusDelkaDne);
        pole->setFixedWidth(pole->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 16);
        // The ids must be consecutive, since the rules and the locking address the days as
        // kIdPrvniDen plus an index: day 10 has index 9 and id 8211.
        SetDlgCtrlID(pole, kIdPrvniDen + den);
        cislo->setBuddy(pole);
        // Each week takes two grid rows, numbers above fields. Index 9 gives 2 * (9 / 7) = 2 and
        // column 9 % 7 = 2, so its number is in row 2 and its field in row 3.
        const int radek = 2 * (den / kTurnusDnuRadku);
        mrizka->addWidget(cislo, radek, den % kTurnusDnuRadku);
        mrizka->addWidget(pole, radek + 1, den % kTurnusDnuRadku);
    }
    sloupec->addLayout(mrizka);

    auto* vysvetleni = new QLabel(
        QStringLiteral("ZADÁVÁ se délka TURNUSU, den začátku turnusu v měsíci a počet hodin "
                       "(hodin:minut) ÚVAZKU na každý den turnusu. Prázdné pole -> nulový počet "
                       "hodin (hodin:minut) znamená nepracovní den (den pracovního klidu)."),
        this);
    vysvetleni->setWordWrap(true);
    SetDlgCtrlID(vysvetleni, kIdVysvetleni);
    sloupec->addWidget(vysvetleni);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    QPushButton* potvrdit = turnusTlacitko(this, tlacitka, QStringLiteral("Od dne začátku"), kIdOk);
    potvrdit->setDefault(true);
    // These two end the dialog at once: the fields already left are in the controller.
    connect(turnusTlacitko(this, tlacitka, QStringLiteral("Tento měsíc"), kIdTentoMesic),
            &QPushButton::clicked, this, [this] { done(kIdTentoMesic); });
    connect(turnusTlacitko(this, tlacitka, QStringLiteral("Příští měsíc"), kIdPristiMesic),
            &QPushButton::clicked, this, [this] { done(kIdPristiMesic); });
    turnusTlacitko(this, tlacitka, QStringLiteral("Storno"), kIdCancel);
    sloupec->addLayout(tlacitka);

    m_mapa.GetData().SetTurnus(cisloPp, dny, zacatek, sablona, delka);
}

void CUiKTurnusDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKTurnusWiz& d = m_mapa.GetData();
    using W = CBoKTurnusWiz;
    m_mapa.AddRule(kIdZacatek, 8, &d.m_zacatek, &W::OnZacatek, true, 0, 0, 2);
    m_mapa.AddRule(kIdDelka, 8, &d.m_delka, &W::OnDelka, true, 0, 0, 2);
    m_mapa.AddRule(kIdSouhrn, 1, &d.m_souhrn, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdSablona, 80, &d.m_sablona, nullptr, true);
    // Days beyond the present length get a rule too, because the length can be changed while the
    // dialog is open.
    for (int den = 0; den < CBoKTurnusWiz::kMaxDelka; ++den)
        m_mapa.AddRule(kIdPrvniDen + den, 17, &d.m_dny[std::size_t(den)], nullptr, false, 0, 0,
                       kTurnusDelkaDne);
}

void CUiKTurnusDlg::UpdateControls()
{
    const CBoKTurnusWiz& d = m_mapa.GetData();
    // All days are locked and the first m_delka then unlocked, so a shortened rota hides the days
    // it lost. With length 5, ids 8202 to 8206 stay open; in the reverse order none would.
    m_mapa.SetLockedRange(GetOkno(), kIdPrvniDen, CBoKTurnusWiz::kMaxDelka, true);
    m_mapa.SetLockedRange(GetOkno(), kIdPrvniDen, d.m_delka, false);
    // The template is meant for seven-day rotas; another length disables the box, but this call
    // does not reset m_sablona.
    m_mapa.SetDisabled(kIdSablona, d.m_delka != 7);
}

CAoTurnusVysledek UpravitTurnus(quint16 cisloPp, const CBoKTurnusWiz::Dny& dny, quint8 zacatek,
                                qint32 sablona, quint8 delka, CBoKTurnusWiz::Kalendar& kalendar,
                                const CBoFormKontext& kontext, QWidget* parent)
{
    CUiKTurnusDlg dlg(cisloPp, dny, zacatek, sablona, delka, kontext, parent);
    CAoTurnusVysledek vysledek;
    vysledek.vysledek = dlg.exec();
    // After Storno only vysledek is filled and the rota fields keep their defaults, so the caller
    // has to test it before taking them over.
    if (vysledek.vysledek == CUiXKontrolaDlg::kIdCancel)
        return vysledek;
    const CBoKTurnusWiz& d = dlg.GetKontroler();
    // The values are copied out because d refers into dlg, which is destroyed on return.
    vysledek.dny = d.m_dny;
    vysledek.sablona = d.m_sablona;
    vysledek.delka = d.m_delka;
    vysledek.zacatek = d.m_zacatek;
    vysledek.souhrn = d.m_souhrn;
    // Result 7 returns the rota but leaves kalendar alone. Result 6 passes true, to begin at the
    // first of the month, and result 1 passes false, to begin at the start day.
    if (vysledek.vysledek != CUiKTurnusDlg::kIdPristiMesic)
        d.PouzitNaKalendar(kalendar, vysledek.vysledek == CUiKTurnusDlg::kIdTentoMesic);
    return vysledek;
}
