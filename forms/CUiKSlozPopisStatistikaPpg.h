/*
 * Lays out a statistics page and binds it to the controller given as the template argument. The
 * controller supplies the control ids, the number of lists and the values: the constructor creates
 * the controls under those ids, RegisterControls ties the same ids to the controller's members,
 * and UpdateControls sets their state by the group mode. Filling the controller is left to the
 * deriving class.
 */
#pragma once

#include "forms/CAoSlozPopisData.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaPpg.h"
#include "forms/ParametryFirmy.h"
#include "forms/SlozPopisOvladace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QList>
#include <QString>
#include <QVBoxLayout>
#include <QtGlobal>

class CAoObdobi;
class CAoPopisSlozka;

// A statistics page of the wage-component definition sheet: twelve lists of indicators and
// "Nastavit v celé skupině". The twin pages differ in their controller, dialog and caption.
template <class Kontroler> class CUiKSlozPopisStatistikaPpg : public CUiXKontrolaPpg
{
public:
    Kontroler& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }

    void RegisterControls() override
    {
        CUiXKontrolaPpg::RegisterControls();
        Kontroler& d = m_mapa.GetData();
        // List i has the id kIdPrvniVolba + i and the value m_volby[i], so list 3 is bound to
        // m_volby[3]. The constructor numbers the lists in the same way, which takes kPocetVoleb
        // consecutive ids.
        for (int i = 0; i < Kontroler::kPocetVoleb; ++i)
            m_mapa.AddRule(Kontroler::kIdPrvniVolba + i, 53, &d.m_volby[std::size_t(i)]);
        m_mapa.AddRule(Kontroler::kIdCelaSkupina, 80, &d.m_celaSkupina, &Kontroler::OnCelaSkupina);
    }

    void UpdateControls() override
    {
        const Kontroler& d = m_mapa.GetData();
        m_mapa.SetLocked(Kontroler::kIdCelaSkupina, !d.IsSkupinovyRezim());
        // Outside group settings the state of the lists isn't touched here. Within them the lists
        // are open only while IsCelaSkupina() holds.
        if (d.IsSkupinovyRezim())
            m_mapa.SetDisabledRange(GetOkno(), Kontroler::kIdPrvniVolba, Kontroler::kPocetVoleb,
                                    !d.IsCelaSkupina());
    }

protected:
    CUiKSlozPopisStatistikaPpg(int idd, const QString& titulek, CAoSlozPopisData* data,
                               QList<CUiXKontrolaPpg*>* stranky, const CBoFormKontext& kontext)
        : CUiXKontrolaPpg(idd, stranky, nullptr, kontext),
          m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
    {
        setWindowTitle(titulek);
        auto* sloupec = new QVBoxLayout(this);
        auto* ramec = new QGroupBox(QStringLiteral("Nastavení ukazatelů"), this);
        auto* seznamy = new QVBoxLayout(ramec);
        for (int i = 0; i < Kontroler::kPocetVoleb; ++i)
            seznamy->addWidget(slozpopis::Seznam(ramec, Kontroler::kIdPrvniVolba + i));
        sloupec->addWidget(ramec);
        sloupec->addWidget(slozpopis::CelaSkupina(this));
    }

    // Protected, because the constructors of the deriving pages reach the controller through it.
    CBoKontrolaMapa<Kontroler, CAoSlozPopisData> m_mapa;
};
