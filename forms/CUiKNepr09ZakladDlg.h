#pragma once

#include "forms/CBoKNepr09Zaklad.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/CUiNepr09PrumetList.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/Nepr09Spolecne.h"
#include "forms/NeprMapa.h"
#include "forms/ParametryFirmy.h"
#include "forms/SlozkaHelpId.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/DlgItem.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSizePolicy>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

// What the three absence dialogs of the 2009 rules share: the window over the payroll engine's
// 2009 interval engine, the dates, day times, document number and continuation controls, the
// projection list, the cost objects and the attachment button, with their rules and states.
// Each dialog adds the controls of its own kind.
template <class Controller> class CUiKNepr09ZakladDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdOd = 4048;
    static constexpr int kIdDo = 4047;
    static constexpr int kIdDny = 4057;
    static constexpr int kIdPrvniDen = 4067;
    static constexpr int kIdPosledniDen = 4052;
    static constexpr int kIdNavazuje = 4054;
    static constexpr int kIdDokladAuto = 4223;
    static constexpr int kIdDoklad = 4049;
    static constexpr int kIdDokladText = 4051;
    static constexpr int kIdRozhodnuti = 1004;
    static constexpr int kIdHlaseni = 4091;
    static constexpr int kIdPrumet = 4053;

    Controller& GetKontroler() { return m_mapa.GetData(); }
    CUiNepr09PrumetList* GetPrumet() const { return m_pPrumet; }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }

    bool OnInitDialog() override
    {
        if (Kontext().GetCasovyStav())
            m_nazev = Kontext().GetSlozkyStav().GetNazev(m_kod);
        setWindowTitle(QStringLiteral("Zadání intervalu nepřítomnosti / ") + m_nazev);
        // The first row, the parts, the continued rows.
        m_pPrumet->SetIcons(1, 0, 2);
        m_pPrumet->SetImageLists(&m_ikony, &m_ikony);
        m_pPrumet->InsertColumns();
        CreateDialogFonts(this, &m_tucnyFont, &m_obycejnyFont, 10);
        const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
        if (!m_pBar)
            m_pBar = CUiHromadneDlgBar::Pripojit(this, m_kod, this->Kontext());
        m_pPrumet->Fill(m_mapa.GetData().GetInterval());
        return vysledek;
    }

    void UpdateControls() override
    {
        Controller& d = m_mapa.GetData();
        const CBoInterval09* i = d.GetInterval();
        if (i) {
            m_mapa.SetLocked(kIdPrvniDen, i->m_casZacPovolen == 0);
            m_mapa.SetLocked(kIdPosledniDen, i->m_casKonPovolen == 0);
        }
        const bool automaticky = d.m_dokladAuto == 1;
        m_mapa.SetLocked(kIdDoklad, automaticky);
        if (automaticky)
            m_mapa.SetLockedOrDisabled(kIdDokladText, false);
        else
            m_mapa.SetLocked(kIdDokladText, true);
        m_mapa.SetLocked(CUiXKontrolaDlg::kIdPriloha, !IsPriloha());
        // The bold font marks a ticked report box.
        if (QWidget* hlaseni = GetDlgItem(this, kIdHlaseni))
            SetControlFont(hlaseni, &m_tucnyFont, &m_obycejnyFont, d.m_hlaseni != 0);
        UpdateVlastni(d);
        if (m_pPrumet->columnCount() > 0)
            m_pPrumet->Fill(i);
    }

protected:
    using K = Controller;

    // `vlastni` are the dialog's own controls between the day count and the document number
    // (id, caption, kind: 'e' edit, 'c' combo, 'x' check box, 's' static text).
    struct Prvek
    {
        int id;
        const char16_t* popis;
        char druh;
    };

    CUiKNepr09ZakladDlg(int sablona, CBoInterval09& interval, const CBoFormKontext& kontext,
                        QWidget* parent, const std::vector<Prvek>& vlastni,
                        const std::vector<Prvek>& konec)
        : CUiXKontrolaDlg(sablona, parent, kontext), m_kod(interval.m_kod),
          m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
    {
        m_mapa.GetData().SetInterval(&interval);
        QStyle* s = QApplication::style();
        m_ikony = {s->standardIcon(QStyle::SP_FileIcon), s->standardIcon(QStyle::SP_DirOpenIcon),
                   s->standardIcon(QStyle::SP_ArrowRight)};
        auto* hlavni = new QVBoxLayout(this);
        m_pMrizka = new QGridLayout;
        hlavni->addLayout(m_pMrizka);
        PridejDvojici(u"Datum Od/Do:", kIdOd, kIdDo);
        Pridej({kIdPrvniDen, u"Odprac.doba: (první den)", 'e'});
        Pridej({kIdPosledniDen, u"Odprac.doba: (posl. den)", 'e'});
        Pridej({kIdDny, u"Počet dnů:", 'e'});
        for (const Prvek& p : vlastni)
            Pridej(p);
        Pridej({kIdRozhodnuti, u"Číslo rozhodnutí:", 'e'});
        Pridej({kIdDokladAuto, u"Doklad vygenerovat automaticky", 'x'});
        Pridej({kIdDoklad, u"Doklad:", 'e'});
        PridejVedle(new QLineEdit, kIdDokladText);
        for (const Prvek& p : konec)
            Pridej(p);
        Pridej({kIdNavazuje, u"Navazuje na předcházející nepřítomnost", 'x'});
        Pridej({kIdHlaseni, u"Generuj hlášení (K)", 'x'});
        m_pPrumet = new CUiNepr09PrumetList(m_kod, this->Kontext(), this);
        SetDlgCtrlID(m_pPrumet, kIdPrumet);
        m_pPrumet->setMinimumHeight(110);
        m_pMrizka->addWidget(m_pPrumet, m_nRadek++, 0, 1, 4);
        Pridej({nepr09::kIdZdroj, u"Zdroj:", 'c'});
        Pridej({nepr09::kIdStredisko, u"Středisko:", 'c'});
        Pridej({nepr09::kIdCinnost, u"Činnost:", 'c'});
        Pridej({nepr09::kIdZakazka, u"Zakázka:", 'c'});
        auto* tlacitka = new QHBoxLayout;
        auto* priloha = new QPushButton(QStringLiteral("Tisk přílohy..."), this);
        priloha->setAutoDefault(false);
        SetDlgCtrlID(priloha, CUiXKontrolaDlg::kIdPriloha);
        tlacitka->addWidget(priloha);
        tlacitka->addLayout(RadekOkStorno(this));
        hlavni->addLayout(tlacitka);
        SetNavigace(interval.m_neprit != nullptr);
        PripojitNapovedu(this, [this] { return GetSlozkaHelpId(m_kod, this->Kontext()); });
        // The rows the dates open (the day times, the hours of the compensation) keep their room
        // while hidden: the fields below stay where the clerk saw them when he aims at one.
        DrzetMisto(m_pMrizka);
    }

    // The shared rules before and after the dialog's own ones.
    void RegisterZacatek()
    {
        CUiXKontrolaDlg::RegisterControls();
        Controller& d = m_mapa.GetData();
        m_mapa.AddZmena(kIdOd, 11, &d.m_datumOd, [](K& k) { return k.ZmenDatumOd(k.m_datumOd); });
        m_mapa.AddZmena(kIdDo, 11, &d.m_datumDo, [](K& k) { return k.ZmenDatumDo(k.m_datumDo); });
        m_mapa.AddZmena(
            kIdPrvniDen, 18, &d.m_prvniDen, [](K& k) { return k.ZmenPrvniDen(k.m_prvniDen); }, 0,
            2);
        m_mapa.AddZmena(
            kIdPosledniDen, 18, &d.m_posledniDen,
            [](K& k) { return k.ZmenPosledniDen(k.m_posledniDen); }, 0, 2);
        m_mapa.AddZmena(
            kIdDny, 7, &d.m_kalendarniDny,
            [](K& k) { return k.ZmenKalendarniDny(k.m_kalendarniDny); }, 0, 1);
    }

    void RegisterDoklad(int zprava)
    {
        Controller& d = m_mapa.GetData();
        m_mapa.AddZmena(kIdRozhodnuti, 1, &d.m_rozhodnuti,
                        [](K& k) { return k.ZmenRozhodnuti(k.m_rozhodnuti); });
        m_mapa.AddZmena(
            kIdDokladAuto, 80, &d.m_dokladAuto,
            [](K& k) { return k.ZmenDokladAuto(k.m_dokladAuto != 0); }, kStavLocked);
        m_mapa.AddZmena(
            kIdDoklad, 5, &d.m_doklad, [](K& k) { return k.ZmenDoklad(k.m_doklad); }, 0, 2);
        m_mapa.AddRule(kIdDokladText, 1, &d.m_dokladText, nullptr, false, kStavDisabled);
        m_mapa.SetMessageControl(zprava, kIdDoklad);
    }

    void RegisterKonec(quint32 stavHlaseni)
    {
        Controller& d = m_mapa.GetData();
        m_mapa.AddZmena(kIdNavazuje, 80, &d.m_navazuje,
                        [](K& k) { return k.ZmenNavazuje(k.m_navazuje != 0); });
        m_mapa.AddRule(kIdPrumet, 85);
        m_mapa.AddZmena(
            kIdHlaseni, 80, &d.m_hlaseni, [](K& k) { return k.ZmenHlaseni(k.m_hlaseni != 0); },
            stavHlaseni);
    }

    void RegisterNaklady()
    {
        Controller& d = m_mapa.GetData();
        m_mapa.AddZmena(nepr09::kIdZdroj, 53, &d.m_zdroj,
                        [](K& k) { return k.ZmenZdroj(k.m_zdroj); });
        m_mapa.AddZmena(nepr09::kIdStredisko, 53, &d.m_stredisko,
                        [](K& k) { return k.ZmenStredisko(k.m_stredisko); });
        m_mapa.AddZmena(nepr09::kIdCinnost, 53, &d.m_cinnost,
                        [](K& k) { return k.ZmenCinnost(k.m_cinnost); });
        m_mapa.AddZmena(nepr09::kIdZakazka, 53, &d.m_zakazka,
                        [](K& k) { return k.ZmenZakazka(k.m_zakazka); });
        m_mapa.AddRule(CUiXKontrolaDlg::kIdPriloha, 85);
    }

    // A date counts as missing when either is not set.
    bool ChybiDatum() const
    {
        const Controller& d = m_mapa.GetData();
        return !nepr09::IsPlatne(d.m_datumOd) || !nepr09::IsPlatne(d.m_datumDo);
    }

    virtual void UpdateVlastni(Controller& d) = 0;

    quint16 m_kod = 0;
    NeprMapa<Controller> m_mapa;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child

private:
    void Pridej(const Prvek& p)
    {
        const QString popis = QString::fromUtf16(p.popis);
        if (p.druh == 'x') {
            auto* check = new QCheckBox(popis, this);
            SetDlgCtrlID(check, p.id);
            m_pMrizka->addWidget(check, m_nRadek++, 0, 1, 4);
            return;
        }
        QWidget* prvek = p.druh == 'c'   ? static_cast<QWidget*>(new QComboBox)
                         : p.druh == 's' ? static_cast<QWidget*>(new QLabel)
                                         : static_cast<QWidget*>(new QLineEdit);
        PridatPole(this, m_pMrizka, m_nRadek++, 0, popis, prvek, p.id);
    }

    // Two edits of the same width side by side in one row, over the columns of the fields and
    // of the second field, the label naming both before them.
    void PridejDvojici(const char16_t* popis, int idPrvni, int idDruhy)
    {
        // The label is made first: it shows and hides with the control after it.
        auto* label = new QLabel(QString::fromUtf16(popis), this);
        auto* prvni = new QLineEdit(this);
        auto* druhy = new QLineEdit(this);
        label->setBuddy(prvni);
        SetDlgCtrlID(prvni, idPrvni);
        SetDlgCtrlID(druhy, idDruhy);
        auto* radek = new QHBoxLayout;
        radek->setContentsMargins(0, 0, 0, 0);
        // Both boxes keep the one width a date needs; the rest of the row stays free, so the
        // two never differ by the pixel an odd width would give one of them.
        radek->addWidget(prvni);
        radek->addWidget(druhy);
        radek->addStretch(1);
        m_pMrizka->addWidget(label, m_nRadek, 0);
        m_pMrizka->addLayout(radek, m_nRadek++, 1, 1, 3);
    }

    static void DrzetMisto(QLayout* rozvrh)
    {
        for (int i = 0; i < rozvrh->count(); ++i) {
            QLayoutItem* polozka = rozvrh->itemAt(i);
            if (QWidget* w = polozka->widget()) {
                QSizePolicy politika = w->sizePolicy();
                politika.setRetainSizeWhenHidden(true);
                w->setSizePolicy(politika);
            } else if (QLayout* vnoreny = polozka->layout()) {
                DrzetMisto(vnoreny);
            }
        }
    }

    void PridejVedle(QWidget* prvek, int id)
    {
        PridatPole(this, m_pMrizka, m_nRadek - 1, 2, QString(), prvek, id);
    }

    QString m_nazev;
    CUiNepr09PrumetList* m_pPrumet = nullptr;
    QList<QIcon> m_ikony;
    // The fonts of the report box: the bold one when it is ticked, else the plain one.
    QFont m_tucnyFont;
    QFont m_obycejnyFont;
    QGridLayout* m_pMrizka = nullptr;
    int m_nRadek = 0;
};
