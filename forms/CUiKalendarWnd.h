#pragma once

#include "ui/CUiKontextOkna.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>

class CAoPomerKalendarS;
class CAoPracPomerS;
class CBoPracMes;
class QLabel;
class QTableWidget;

// The month calendar of a relation's working time: the processed month under its name, the
// planned hours of each day as the day's text, Saturdays, Sundays and the firm's public
// holidays in styles of their own. It only displays: no day can be chosen and nothing is
// read back; the hours change through the working-time form's dialogs.
class CUiKalendarWnd : public QWidget, public CUiKontextOkna
{
public:
    // The control's id in the working-time form.
    static constexpr int kId = 5499;
    static constexpr int kDnuMesice = 31;
    using DnyMinuty = std::array<quint16, kDnuMesice>;

    // A named day style: text and background colour and a picture file (empty for none).
    struct Styl
    {
        QColor text;
        QColor pozadi;
        QString obrazek;
    };

    // The calendar of a form: the processed month is the one of the form's context.
    explicit CUiKalendarWnd(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    // One-time set-up: the weekday captions and the four day styles.
    void NastavStyly();
    // The processed month's day texts and styles from the planned minutes of days 1 to 31
    // (entries past the month's last day are not read).
    void NaplnDny(const DnyMinuty& minuty);
    // Shows the processed month with its name as the title.
    void NastavMesic();

    QString GetTitulek() const;
    // The day's text (the narrow hours form, padded as the string table has it) and style name
    // (empty for none) in the month shown.
    QString GetTextDne(int den) const { return m_texty.value(den); }
    QString GetStylDne(int den) const { return m_stylyDnu.value(den); }
    const QMap<QString, Styl>& GetStyly() const { return m_styly; }
    // The caption of weekday 1 (Monday) to 7.
    QString GetPopisDne(int denTydne) const;

    const QString m_stylNe = QStringLiteral("Ne");
    const QString m_stylTitulek = QStringLiteral("WhtCptn");
    const QString m_stylSvatek = QStringLiteral("Svat");
    const QString m_stylSo = QStringLiteral("So");

private:
    // The title above the grid of the month's weeks.
    void Sestavit();
    // Draws the month shown with its texts and styles into the grid.
    void Prekreslit();

    QLabel* m_pTitulek = nullptr;
    QTableWidget* m_pMrizka = nullptr;
    quint8 m_mesic = 0;
    quint16 m_rok = 0;
    QMap<QString, Styl> m_styly;
    QMap<int, QString> m_texty;
    QMap<int, QString> m_stylyDnu;
};

// The shift calendar of the relation within the employee month: none when the month holds no
// month of that relation or the relation month has no shift calendar.
const CAoPomerKalendarS* GetKalendarPomeru(const CBoPracMes& mesic, const CAoPracPomerS& pomer);
