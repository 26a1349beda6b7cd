#include "forms/CUiKSRozpocetDlg.h"

#include "db/CDaoZulpasData.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryMapy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>

namespace {

constexpr int kRozpocetDelkaData = 10;
constexpr int kRozpocetDelkaPoznamky = 255;

int rozpocetIdHodnoty(int n)
{
    return CUiKSRozpocetDlg::kIdPrvniHodnota + 2 * (n - 1);
}

} // namespace

CUiKSRozpocetDlg::CUiKSRozpocetDlg(QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, ParametryMapy())
{
    setWindowTitle(QStringLiteral("Rozpočet"));
    auto* sloupec = new QVBoxLayout(this);
    auto* skupiny = new QHBoxLayout;

    auto* jednotka = new QGroupBox(QStringLiteral("Účetní jednotka"), this);
    auto* vlevo = new QGridLayout(jednotka);
    PridatPole(this, vlevo, 0, 0, QStringLiteral("Název:"), new QComboBox, kIdJednotka, 3);
    PridatPole(this, vlevo, 1, 0, QStringLiteral("Typ:"), new QComboBox, kIdTyp, 3);
    PridatEdit(this, vlevo, 2, 0, QStringLiteral("Platí od:"), kIdPlatiOd, kRozpocetDelkaData);
    PridatEdit(this, vlevo, 2, 2, QStringLiteral("Platí do:"), kIdPlatiDo, kRozpocetDelkaData);
    PridatEdit(this, vlevo, 3, 0, QStringLiteral("Datum zadání:"), kIdDatum, kRozpocetDelkaData);
    PridatPole(this, vlevo, 4, 0, QStringLiteral("Druh:"), new QComboBox, kIdDruh, 3);
    PridatPole(this, vlevo, 5, 0, QStringLiteral("Druh změny:"), new QComboBox, kIdDruhZmeny, 3);
    PridatEdit(this, vlevo, 6, 0, QStringLiteral("Poznámka:"), kIdPoznamka, kRozpocetDelkaPoznamky,
               3);
    vlevo->setRowStretch(7, 1);
    skupiny->addWidget(jednotka);

    auto* rozpocty = new QGroupBox(QStringLiteral("Rozpočty"), this);
    auto* vpravo = new QGridLayout(rozpocty);
    for (int n = 1; n <= kHodnot; ++n) {
        auto* popisek = new QLabel(QStringLiteral("Text%1:").arg(n), rozpocty);
        SetDlgCtrlID(popisek, kIdPrvniPopisek + 2 * (n - 1));
        auto* pole = new QLineEdit(rozpocty);
        SetDlgCtrlID(pole, rozpocetIdHodnoty(n));
        popisek->setBuddy(pole);
        vpravo->addWidget(popisek, n - 1, 0);
        vpravo->addWidget(pole, n - 1, 1);
    }
    skupiny->addWidget(rozpocty);
    sloupec->addLayout(skupiny);
    sloupec->addLayout(RadekOkStorno(this));

    // The captions of the values, by their identifiers.
    if (CDaoZulpasData* data = CBoCasovyStav::GetData()) {
        data->LoadUzivCiselniky(CBoCasovyStav::GetFirmaId());
        data->GetUzivCiselnikDruh(kCiselnikPopisku, m_popisky);
    }
}

CUiKSRozpocetDlg::CUiKSRozpocetDlg(const CAoObdobi* obdobi, qint32 jednotka, QWidget* parent)
    : CUiKSRozpocetDlg(parent)
{
    m_mapa.GetData().SetNovy(obdobi, jednotka);
}

CUiKSRozpocetDlg::CUiKSRozpocetDlg(qint32 id, int rezim, QWidget* parent) : CUiKSRozpocetDlg(parent)
{
    CBoKSRozpocetWiz& d = m_mapa.GetData();
    d.SetRozpocet(id, rezim);
    m_rezim = rezim;
    m_bJenCteni = rezim == kRezimCteni;
    // An approved budget stays with its unit; a change may move to another.
    m_bZamceno = d.m_druh == 0;
    if (m_bJenCteni)
        d.SetReadOnly(true);
    SetNavigace(true);
}

const CAoUzivCiselnik* CUiKSRozpocetDlg::FindPopisek(int hodnota) const
{
    const quint16 id = quint16(kCiselnikPopisku * 256 + hodnota);
    for (const CAoUzivCiselnik& polozka : m_popisky)
        if (polozka.GetKod() == id)
            return &polozka;
    return nullptr;
}

bool CUiKSRozpocetDlg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    if (QWidget* ok = GetDlgItem(this, kIdOk))
        ok->setEnabled(!m_bJenCteni);
    // Value n is captioned by item n of the list, so that a caption and the state of its field
    // always come from the same item; values without an item keep "TextN:".
    for (int n = 1; n <= kHodnot; ++n)
        if (const CAoUzivCiselnik* polozka = FindPopisek(n))
            if (auto* popisek =
                    qobject_cast<QLabel*>(GetDlgItem(this, kIdPrvniPopisek + 2 * (n - 1))))
                popisek->setText(polozka->GetNazev() + u':');
    return vysledek;
}

void CUiKSRozpocetDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKSRozpocetWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdJednotka, 53, &d.m_jednotka, &CBoKSRozpocetWiz::OnJednotka, true);
    m_mapa.AddRule(kIdPlatiOd, 11, &d.m_platiOd, nullptr, false, kStavDisabled, 0,
                   kRozpocetDelkaData);
    m_mapa.AddRule(kIdPlatiDo, 11, &d.m_platiDo, nullptr, false, kStavDisabled, 0,
                   kRozpocetDelkaData);
    m_mapa.AddRule(kIdDatum, 11, &d.m_datum, nullptr, false, 0, 0, kRozpocetDelkaData);
    m_mapa.AddRule(kIdDruh, 55, &d.m_druh, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdDruhZmeny, 54, &d.m_druhZmeny);
    // The values use the framework's own number exchange (variant 1).
    for (int n = 1; n <= CBoKSRozpocetWiz::kDesetinnych; ++n)
        m_mapa.AddRule(rozpocetIdHodnoty(n), 10, &d.m_desetinne[std::size_t(n - 1)], nullptr, false,
                       0, 1);
    for (int n = CBoKSRozpocetWiz::kDesetinnych + 1; n <= kHodnot; ++n)
        m_mapa.AddRule(rozpocetIdHodnoty(n), 5,
                       &d.m_cele[std::size_t(n - 1 - CBoKSRozpocetWiz::kDesetinnych)], nullptr,
                       false, 0, 1);
    m_mapa.AddRule(kIdPoznamka, 1, &d.m_poznamka, nullptr, false, 0, 0, kRozpocetDelkaPoznamky);
    m_mapa.AddRule(kIdTyp, 55, &d.m_typ, nullptr, false, kStavDisabled);
}

void CUiKSRozpocetDlg::UpdateControls()
{
    m_mapa.SetDisabled(kIdJednotka, m_bZamceno);
    for (int n = 1; n <= kHodnot; ++n)
        if (const CAoUzivCiselnik* polozka = FindPopisek(n))
            m_mapa.SetDisabled(rozpocetIdHodnoty(n), polozka->GetZruseno() != 0);
}
