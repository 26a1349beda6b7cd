#include "forms/CUiKSrazkaSrPpg.h"

#include "forms/CAoKSrazkaSData.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/DlgItem.h"
#include "ui/UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QVBoxLayout>

namespace {

using SrW = CBoKSrazkaWiz;
using Callback = CBoKontrolaMapa<CBoKSrazkaSrWiz, CAoKSrazkaSData>::Callback;

quint8 srVypocet(const CBoFormKontext& kontext, quint16 kod)
{
    return kontext.GetCasovyStav() ? kontext.GetSlozkyStav().GetVypocet(kod) : 0;
}

bool srPenzijni(quint8 v)
{
    return IsVypocet(v, VypocetSkupina::PrispevekPojisteni);
}

bool srSeznam(int typ)
{
    return typ == 53 || typ == 54 || typ == 55;
}

} // namespace

CUiKSrazkaSrPpg::CUiKSrazkaSrPpg(quint16 kod, CAoKSrazkaSData* data,
                                 QList<CUiXKontrolaPpg*>* stranky, const CBoFormKontext& kontext)
    : CUiKHromadnePpg(GetDialogId(kod, kontext), stranky, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext())), m_data(*data),
      m_vypocet(srVypocet(Kontext(), kod))
{
    const int sablona = GetTemplateId();
    const bool zaloha =
        sablona == kIddZalohaPlus || sablona == kIddZalohaDatum || sablona == kIddZalohaMinus;
    setWindowTitle(sablona == kIddVychozi ? QStringLiteral("Zadání složky mzdy")
                   : zaloha               ? QStringLiteral("Zadání zálohy")
                                          : QStringLiteral("Zadání srážky"));
    VytvoritPrvky();
}

int CUiKSrazkaSrPpg::GetDialogId(quint16 kod, const CBoFormKontext& kontext)
{
    return GetDialogIdVypoctu(srVypocet(kontext, kod));
}

int CUiKSrazkaSrPpg::GetDialogIdVypoctu(quint8 vypocet)
{
    switch (vypocet) {
    case Vypocet::ZALOHY_DATPLUS:
        return kIddZalohaDatum;
    case Vypocet::ZALOHY_DATMINUS:
    case Vypocet::ZALOHY_MINUS:
        return kIddZalohaMinus;
    case Vypocet::ZALOHY_PLUS:
    case Vypocet::ZALOHY_PLUS_KRAT:
        return kIddZalohaPlus;
    case Vypocet::POHLED_PENZPRAC:
        return kIddPenzPrac;
    case Vypocet::POHLED_ZIVPPRAC:
        return kIddZivPrac;
    case Vypocet::POHLED_PENZZAMT:
        return kIddPenzZam;
    case Vypocet::POHLED_ZIVPZAMT:
        return kIddZivZam;
    case Vypocet::SRAZKY_VYPLATA:
        return kIddVyplata;
    case Vypocet::SRAZKY_KC:
    case Vypocet::SRAZKY_HOTOVOST:
        return kIddKc;
    case Vypocet::SRAZKY_KCZBYVA:
        return kIddZbyva;
    case Vypocet::SRAZKY_PUJCKADO:
        return kIddPujcka;
    case Vypocet::SRAZKY_PROCHRUBA:
    case Vypocet::SRAZKY_PROCCISTA:
    case Vypocet::SRAZKY_PROCCIDAV:
    case Vypocet::SRAZKY_PROCCIS_PRJ:
        return kIddProcenta;
    case Vypocet::SRAZKY_KCSJED:
    case Vypocet::SRAZKY_KCKUS_STRAV:
        return kIddKusy;
    case Vypocet::SRAZKY_KCZBYVAUROK:
        return kIddUrok;
    case Vypocet::SRAZKY_SRAZKAOSR:
        return kIddVyzivne;
    case Vypocet::SRAZKY_VALUTA:
        return kIddValuta;
    default:
        return kIddVychozi;
    }
}

std::vector<CUiKSrazkaSrPpg::Radek> CUiKSrazkaSrPpg::GetRadky()
{
    CAoKSrazkaSData& d = m_data;
    const int s = GetTemplateId();
    const quint8 v = m_vypocet;
    std::vector<Radek> r;
    if (s == kIddVychozi || s == kIddVyplata)
        return r;
    const auto pridat = [&r](Radek radek) { r.push_back(std::move(radek)); };
    // Whole crowns, refused at the field when the computation cannot hold their hundredths.
    const auto castka = [&](int id, qint32* pole, const char* popis, bool required = true,
                            quint32 stav = 0, int linked = 1) {
        pridat({id, 5, pole, &CAoKontrolaData::ExchangeKoruny, required, stav, linked, 8,
                QString::fromUtf8(popis)});
    };
    const auto desetinne = [&](int id, double* pole, const char* popis, bool required, quint32 stav,
                               int delka, Callback callback = nullptr) {
        pridat({id, 10, pole, callback, required, stav, 1, delka, QString::fromUtf8(popis)});
    };
    const auto zaskrtnout = [&](int id, qint32* pole, const char* popis, bool required = false,
                                Callback callback = nullptr) {
        pridat({id, 80, pole, callback, required, 0, 0, 0, QString::fromUtf8(popis)});
    };
    // The rows every template shares: the payment method (fixed for a returned advance and a
    // cash deduction), the note, "Srážet jen v plné výši", "Trvale" and the cost objects.
    const bool zpusobPevny = s == kIddZalohaMinus || v == Vypocet::SRAZKY_HOTOVOST;
    const auto a = [&] {
        pridat({SrW::kIdZpusob, 55, &d.zpusob, &SrW::OnZpusob, true, zpusobPevny ? 1u : 0u, 0, 0,
                QStringLiteral("Způsob:")});
    };
    const auto b = [&] {
        pridat({4116, 1, &d.m_radek1, nullptr, false, 0, 0, 35, QStringLiteral("Poznámka:")});
    };
    const auto c = [&] { zaskrtnout(4128, &d.m_bJenPlna, "Srážet jen v plné výši"); };
    const auto e = [&] {
        // The lists keep 32-bit signed item data; the source and job order ids are unsigned
        // and are bound through their signed counterpart.
        pridat({SrW::kIdZdroj, 53, reinterpret_cast<qint32*>(&d.cislo_zdroj), nullptr, false, 0, 0,
                0, QStringLiteral("Zdroj:")});
        pridat({SrW::kIdStred, 53, &d.cislo_stred, nullptr, false, 0, 0, 0,
                QStringLiteral("Středisko:")});
        pridat({SrW::kIdCinnost, 53, &d.cislo_cinnost, nullptr, false, 0, 0, 0,
                QStringLiteral("Činnost:")});
        pridat({SrW::kIdZakazka, 53, reinterpret_cast<qint32*>(&d.cislo_zakazka), nullptr, false, 0,
                0, 0, QStringLiteral("Zakázka:")});
    };
    const auto de = [&] {
        zaskrtnout(SrW::kIdTrvale, &d.m_bTrvale, "Trvale", false, &SrW::OnTrvale);
        e();
    };
    const auto identifikace = [&](bool required) {
        zaskrtnout(kIdRc, &d.m_bRadek3RC, "RČ", required);
        pridat({kIdIdentifikace, 1, &d.m_radek3, nullptr, required, 0, 0, 10,
                QStringLiteral("Identifikace:")});
    };
    const auto mesic = [&](Callback callback) {
        pridat({SrW::kIdMesic, 55, &d.m_mesic, callback, true, 0, 0, 0, QStringLiteral("Měsíc:")});
    };
    a();
    b();
    switch (s) {
    case kIddKc:
        c();
        castka(kIdSrazka, &d.m_srazka, "Srážka [Kč]:");
        break;
    case kIddZivPrac:
        castka(kIdSrazka, &d.m_srazka, "Příspěvek Srážka [Kč]:");
        identifikace(true);
        break;
    case kIddKusy:
        c();
        desetinne(4134, &d.m_naJednotku, "Srážka [Kč/jed]:", true, 0, 8);
        desetinne(kIdJednotek, &d.m_jednotek, "Počet jednotek:", false,
                  v == Vypocet::SRAZKY_KCKUS_STRAV ? 1u : 0u, 8);
        castka(kIdMinula, &d.m_minula, "Srážka [Kč]:", false, 3);
        break;
    case kIddZbyva:
    case kIddUrok:
        c();
        castka(kIdSrazka, &d.m_srazka, "Srážka [Kč]:");
        castka(kIdCelkem, &d.m_celkem, "Zbývá splatit:");
        castka(kIdMinula, &d.m_minula, "Minulá srážka:");
        if (s == kIddUrok) {
            desetinne(4143, &d.m_urok, "Úrok v [%]:", true, 0, 8);
            pridat({SrW::kIdTypPujcky, 55, &d.m_typPujcky, nullptr, true, 0, 0, 0,
                    QStringLiteral("Typ půjčky:")});
        }
        break;
    case kIddPenzPrac:
    case kIddPenzZam: {
        const bool zam = s == kIddPenzZam;
        castka(kIdSrazka, &d.m_srazka,
               zam ? "Příspěvek zaměstnavatele [Kč]:" : "Příspěvek Srážka [Kč]:");
        castka(4224, &d.m_prispevek, "Příspěvek [Kč]:", true, 1);
        desetinne(4118, &d.m_procento, "Sazba [%]:", false, 0, 5,
                  zam ? &SrW::OnSazbaZam : &SrW::OnSazbaPrac);
        zaskrtnout(4115, &d.m_bProcento3, "3%", false,
                   zam ? &SrW::OnProcento3Zam : &SrW::OnProcento3Prac);
        zaskrtnout(4153, &d.m_bProcento2, "2%", false,
                   zam ? &SrW::OnProcento2Zam : &SrW::OnProcento2Prac);
        if (zam)
            zaskrtnout(4152, &d.m_bDoplatek, "Doplatek (neposuzovat výši příspěv.)");
        identifikace(false);
        if (zam)
            mesic(&SrW::OnSazbaZam);
        break;
    }
    case kIddProcenta:
        c();
        castka(kIdSrazka, &d.m_pocdal, "Minimální srážka [Kč]:");
        desetinne(4222, &d.m_sazbaProc, "Sazba srážky [%]:", true, 0, 5);
        break;
    case kIddPujcka:
        c();
        castka(kIdSrazka, &d.m_srazka, "Srážka [Kč]:");
        castka(4131, &d.m_celkem, "Poslední srážka [Kč]:", false);
        pridat({4124, 15, &d.m_datum, nullptr, false, 0, 0, 7,
                QStringLiteral("Poslední [Měsíc/Rok]:")});
        break;
    case kIddVyzivne:
        castka(kIdSrazka, &d.m_srazka, "Měsíční Srážka [Kč]:");
        castka(kIdCelkem, &d.m_celkem, "Celkem zbývá splatit:", true, 0, 0);
        castka(4224, &d.m_jinde, "Uhrazeno z jiných zdrojů:", true, 3);
        pridat({kIdPocetVyzivovanych, 8, &d.m_pocetVyzivovanych, nullptr, true, 0, 0, 2,
                QStringLiteral("Počet vyživovaných osob:")});
        pridat({SrW::kIdDruh, 55, &d.m_druhSrazky, &SrW::OnDruh, true, 0, 0, 0,
                QStringLiteral("Druh:")});
        pridat({SrW::kIdTrida, 55, &d.m_tridaSrazky, &SrW::OnTrida, true, 0, 0, 0, QString()});
        pridat({4163, 11, &d.m_datum, nullptr, true, 0, 0, 10, QStringLiteral("Datum pořadí:")});
        for (int i = 0; i < 8; ++i)
            pridat({kIdVyzivovana1 + i, 80, &d.m_vylouceni[size_t(i)], nullptr, true, 0, 0, 0,
                    QStringLiteral("Vyživovaná osoba č.%1").arg(i + 1)});
        // The protected amount and its parts, shown only.
        castka(4235, &d.m_posuzovanyPrijem, "Posuzovaný příjem:", false, 1, 0);
        castka(4226, &d.m_nezabavitelna, "Nezabavitelná částka:", false, 1, 0);
        castka(4169, &d.m_zabavitelna, "Zabavitelná část:", false, 1, 0);
        castka(4167, &d.m_tretina, "Třetina zbytku č.mzdy:", false, 1, 0);
        castka(4168, &d.m_plneZabavitelna, "Plně zabavitelná část:", false, 1, 0);
        for (size_t i = r.size() - 5; i < r.size(); ++i)
            r[i].delka = 0;
        break;
    case kIddZalohaPlus:
        castka(4175, &d.m_srazka, "Záloha [Kč]:");
        break;
    case kIddZalohaDatum:
        castka(4175, &d.m_castka, "Záloha [Kč]:");
        pridat({kIdDatumVyplaty, 11, &d.m_datum, &SrW::OnDatumVyplaty, false, 0, 0, 10,
                QStringLiteral("Datum výplaty:")});
        break;
    case kIddZalohaMinus:
        castka(4175, &d.m_castka, "Částka [Kč]:");
        pridat({kIdDatumVyplaty, 11, &d.m_datum, &SrW::OnDatumVyplaty, true,
                v == Vypocet::ZALOHY_MINUS ? 3u : 0u, 0, 10, QStringLiteral("Datum výplaty:")});
        // A returned advance carries no "Trvale".
        e();
        return r;
    case kIddZivZam:
        castka(kIdSrazka, &d.m_srazka, "Příspěvek zaměstnavatele [Kč]:");
        identifikace(true);
        mesic(nullptr);
        break;
    case kIddValuta:
        c();
        desetinne(SrW::kIdTrida, &d.m_procento, "Srážka [@@@]:", true, 0, 8, &SrW::OnValuta);
        castka(kIdSrazka, &d.m_srazka, "Srážka [Kč]:", true, 1);
        // The currency code is 16 bits wide, so its list is bound by 16-bit item data.
        pridat(
            {SrW::kIdMena, 54, &d.m_mena, &SrW::OnValuta, false, 0, 1, 0, QStringLiteral("Měna:")});
        desetinne(4143, &d.m_kurz, "Kurz:", false, 1, 0);
        break;
    default:
        break;
    }
    de();
    return r;
}

void CUiKSrazkaSrPpg::VytvoritPrvky()
{
    auto* hlavni = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    hlavni->addLayout(mrizka);
    int radek = 0;
    for (const Radek& r : GetRadky()) {
        QWidget* prvek = nullptr;
        QString popis = r.popis;
        if (srSeznam(r.typ)) {
            auto* seznam = new QComboBox;
            seznam->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            prvek = seznam;
        } else if (r.typ == 80) {
            prvek = new QCheckBox(r.popis);
            popis.clear();
        } else {
            auto* edit = new QLineEdit;
            if (r.delka > 0)
                edit->setMaxLength(r.delka);
            prvek = edit;
        }
        if (GetTemplateId() == kIddValuta && r.id == SrW::kIdTrida) {
            // The foreign amount's label names the chosen currency.
            auto* label = new QLabel(popis, this);
            SetDlgCtrlID(label, kIdPopisMeny);
            mrizka->addWidget(label, radek, 0);
            popis.clear();
        }
        PridatPole(this, mrizka, radek, 0, popis, prvek, r.id);
        // The total that the kind of a court-ordered claim hides keeps its place, so that
        // choosing another kind moves no field under the pointer.
        if (GetTemplateId() == kIddVyzivne && r.id == kIdCelkem)
            for (const int sloupec : {0, 1})
                if (QLayoutItem* polozka = mrizka->itemAtPosition(radek, sloupec))
                    if (QWidget* w = polozka->widget()) {
                        QSizePolicy pravidlo = w->sizePolicy();
                        pravidlo.setRetainSizeWhenHidden(true);
                        w->setSizePolicy(pravidlo);
                    }
        ++radek;
    }
    hlavni->addStretch();
    auto* smazat = new QPushButton(QStringLiteral("Smazat"), this);
    smazat->setAutoDefault(false);
    SetDlgCtrlID(smazat, 3);
    hlavni->addWidget(smazat, 0, Qt::AlignRight);
}

void CUiKSrazkaSrPpg::RegisterControls()
{
    CUiKHromadnePpg::RegisterControls();
    for (const Radek& r : GetRadky())
        m_mapa.AddRule(r.id, r.typ, r.pole, r.callback, r.required, r.stav, r.linked, r.delka);
    m_mapa.SetMessageControl(SrW::kOtazkaJednorazova, kIdCelkem);
}

void CUiKSrazkaSrPpg::UpdateControls()
{
    if (srPenzijni(m_vypocet))
        m_mapa.SetDisabled(kIdIdentifikace, m_data.m_bRadek3RC != 0);
    if (m_vypocet == Vypocet::SRAZKY_SRAZKAOSR) {
        const quint8 druh = m_data.m_druhSrazky;
        m_mapa.SetLocked(kIdCelkem, druh == 2);
        m_mapa.SetDisabled(SrW::kIdTrida, druh == 2 || druh == 4);
        m_mapa.SetDisabled(kIdSrazka, m_data.m_tridaSrazky == 0x30);
        for (int i = 1; i <= 8; ++i)
            m_mapa.SetDisabled(kIdVyzivovana1 + i - 1, m_data.m_pocetVyzivovanych < i &&
                                                           !m_data.m_vylouceni[size_t(i - 1)]);
    }
    SetControlFont(GetDlgItem(this, SrW::kIdTrvale), &m_tucne, &m_obycejne, m_data.m_bTrvale != 0);
    // The label of the foreign amount follows the chosen currency.
    obnovitPopisMeny();
}

void CUiKSrazkaSrPpg::DoDataExchange(CDataExchange* pDX)
{
    CUiKHromadnePpg::DoDataExchange(pDX);
    obnovitPopisMeny();
}

void CUiKSrazkaSrPpg::obnovitPopisMeny()
{
    if (GetTemplateId() != kIddValuta)
        return;
    auto* popis = qobject_cast<QLabel*>(GetDlgItem(this, kIdPopisMeny));
    m_data.FormatTextMeny();
    if (popis && !m_data.m_popis.isEmpty())
        popis->setText(m_data.m_popis);
}

bool CUiKSrazkaSrPpg::OnInitDialog()
{
    if (GetTemplateId() == kIddValuta)
        if (auto* popis = qobject_cast<QLabel*>(GetDlgItem(this, kIdPopisMeny)))
            m_data.m_popisVzor = popis->text();
    const bool vysledek = CUiKHromadnePpg::OnInitDialog();
    CreateDialogFonts(this, &m_tucne, &m_obycejne, 10);
    LoadControls();
    AttachBarSlozky(m_data.kod);
    return vysledek;
}
