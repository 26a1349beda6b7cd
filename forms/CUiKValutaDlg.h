#pragma once

#include "forms/CBoKValutaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QString>
#include <QtGlobal>
#include <initializer_list>

class CAoObdobi;
class QLineEdit;
class QStandardItemModel;
class QWidget;

// What the currency and country forms share: both edit one month of a record and list the
// twelve months before it.

// Whether the period state is between the preliminary and the final closing of its month; the
// month's figures are then kept as they were computed with.
bool IsMeziUzaverkami(const CBoFormKontext& kontext);
// The field shows and keeps what is typed in upper case.
void VelkaPismena(QLineEdit* pole);
// The group box "Historie" around the read-only list of months (`model`), its column titles the
// texts `titulky` (or their fallbacks `vychozi`) and the list's control id `id`.
QWidget* HistorieSkupina(QWidget* okno, QStandardItemModel* model,
                         std::initializer_list<int> titulky,
                         std::initializer_list<const char16_t*> vychozi, int id);
// The month group box `id` titled "Aktuální měsíc: " and the period state's current month, as
// "Březen 2010".
void NadpisMesice(const CBoFormKontext& kontext, QWidget* okno, int id);
// One row of the history list: the month as in the title, then two values aligned right.
void PridatRadekHistorie(QStandardItemModel* model, const CAoObdobi& obdobi, const QString& prvni,
                         const QString& druha);

// The currency form: the code, name and rate of one currency for one month, with the rates
// of the twelve months before. Opened from the exchange-rate list for a new currency or on a
// currency's row; the opener commits after IDOK, 900 or 901.
class CUiKValutaDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12040;
    static constexpr int kIdObdobi = 2389;
    static constexpr int kIdJednotky = CBoKValutaWiz::kIdJednotky;
    static constexpr int kIdKod = 2454;
    static constexpr int kIdNazev = 2455;
    static constexpr int kIdKurz = 2456;
    static constexpr int kIdHistorie = 2457;
    // Bound to the code field, though the controller asks 10116 for a code already in use.
    static constexpr int kZpravaKodExistuje = 15466;

    // A new currency with its rate for the current period.
    explicit CUiKValutaDlg(const CBoFormKontext& kontext, QWidget* parent);
    // An existing currency and its rate for the period, with the record buttons.
    CUiKValutaDlg(quint16 cislo, const CAoObdobi& obdobi, const CBoFormKontext& kontext,
                  QWidget* parent);

    CBoKValutaWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    bool OnInitDialog() override;

private:
    void UkazatHistorii();

    CBoKontrolaMapa<CBoKValutaWiz> m_mapa;
    QStandardItemModel* m_pHistorie = nullptr;
};
