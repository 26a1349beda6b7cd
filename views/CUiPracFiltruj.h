#pragma once

#include "ui/CUiKontextOkna.h"

#include <QWidget>

class CBoPracPredvyber;
class QLineEdit;

// "Kritéria výběru": the criteria of the employee pre-selection. The code lists are those
// valid in the processed period; the kinds of activity follow its year. A typed date is shown
// normalised once its edit loses the focus.
class CUiPracFiltruj : public QWidget, public CUiKontextOkna
{
    Q_OBJECT
public:
    static constexpr int kIdd = 15027;
    static constexpr int kIdJmeno = 5431;
    static constexpr int kIdRCislo = 5432;
    static constexpr int kIdUtvar = 5446;
    static constexpr int kIdDruh = 5285;
    static constexpr int kIdZdroj = 5435;
    static constexpr int kIdStredisko = 5436;
    static constexpr int kIdCinnost = 5423;
    static constexpr int kIdZakazka = 5447;
    static constexpr int kIdUkonceno = 5473;
    static constexpr int kIdVsichni = 5474;
    static constexpr int kIdVlastni = 5476;
    static constexpr int kIdPrechazejici = 5475;
    static constexpr int kIdZacatek1 = 5369;
    static constexpr int kIdZacatek2 = 5370;
    static constexpr int kIdASoucasne = 5681;
    static constexpr int kIdNebo = 5682;
    static constexpr int kIdKonec1 = 5308;
    static constexpr int kIdKonec2 = 5309;
    static constexpr int kIdPomer1 = 5695;
    static constexpr int kIdPomer2 = 5696;
    static constexpr int kIdOsCisla = 5726;
    static constexpr int kIdPkCisla = 5727;
    // The field type of a birth number, whose mask the edit keeps.
    static constexpr int kTypRodneCislo = 22;

    CUiPracFiltruj(CBoPracPredvyber& model, bool po2008, const CBoFormKontext& kontext,
                   QWidget* parent = nullptr);

    // Shows the values; the shared lists on one line.
    void Nacist();
    // Reads the controls back; false (with the exchange's message) when a value is refused.
    bool Ulozit();

    // "999999/9990": six digits, the slash, three digits and an optional fourth; a text of
    // nothing but the slash is empty. The caret stays after the same digits; the slash is
    // added only before a seventh digit, so that it can be deleted.
    static QString FormatRodneCislo(const QString& text, int& kurzor);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    bool exchange(bool ulozit);
    void onRodneCisloEdited(const QString& text);
    void normalizovatDatumy();

    CBoPracPredvyber& m_model;
    QLineEdit* m_pRCislo = nullptr;
    int m_nZmenenyDatum = 0;
    bool m_bNormalizace = false;
};
