#pragma once

#include "ui/CUiKontextOkna.h"

#include <QFrame>
#include <QString>
#include <QtGlobal>

struct CAoHromadneParam;
class QLabel;
class QLineEdit;
class QToolButton;

// The bar at the top of every monthly item form. It always shows an information button whose
// tip explains the calculation method of the item; while the document runs bulk processing it
// also shows the operation and the employee being processed, and a toggle with which the clerk
// stops the run after the form in front of him is closed.
class CUiHromadneDlgBar : public QFrame, public CUiKontextOkna
{
public:
    static constexpr int kIdd = 12013;
    static constexpr int kIdBar = 0xE800;
    static constexpr int kIdPrepinac = 2034;
    static constexpr int kIdPopis = 2033;
    static constexpr int kIdText = 2036;
    static constexpr int kIdInfo = 2035;
    static constexpr int kTextPrepinac = 6209;

    explicit CUiHromadneDlgBar(const CBoFormKontext& kontext);

    // Puts the bar at the top of the host, above its own controls, which keep their places
    // relative to one another while the host grows by the bar; the bar reads the parameters
    // once. False when the host has no layout to take the bar.
    bool CreateBar(QWidget* host, const QString& info, CAoHromadneParam* param);

    // The bar of an item form of component `kod` over the document's bulk-processing
    // parameters, put at the top of the host, which owns it; null when the host has no layout
    // to take it.
    static CUiHromadneDlgBar* Pripojit(QWidget* host, quint16 kod, const CBoFormKontext& kontext);

    // The toggle's state goes into the parameters' active flag.
    void OnHromadneClicked();

    // The operation and employee text ("Rušení/Ing. Jan Novák"); the text of an operation
    // outside 1 to 6 is empty.
    static QString FormatText(quint8 operace, const QString& pracovnik);

    const QString& GetInfo() const { return m_info; }
    qint32 GetPrepinac() const { return m_prepinac; }
    const QString& GetText() const { return m_text; }

private:
    void InitControls();

    qint32 m_prepinac = 0;
    QString m_text;
    QString m_info;
    CAoHromadneParam* m_pParam = nullptr;
    QToolButton* m_pPrepinac = nullptr;
    QLabel* m_pPopis = nullptr;
    QLineEdit* m_pText = nullptr;
    QToolButton* m_pInfo = nullptr;
};

// The information text of an item's bar: the long description of its component's calculation
// method.
QString HromadneInfoSlozky(const CBoFormKontext& kontext, quint16 kod);
