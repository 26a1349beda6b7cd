#pragma once

#include "common/CAoObdobi.h"
#include "ui/CZulpasList.h"
#include "ui/IPrikazyPohledu.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CAoStavDan;
class CAoStavMes;

// "Přeplatky daně": the firm's monthly tax state per tax office as a list of the thirteen
// months up to the window's month, newest first, with the overpayments and returned amounts of
// advance and withholding tax; the open month lists its tax offices below its row.
class CUiPreplatView : public CZulpasList, public IPrikazyPohledu
{
    Q_OBJECT
public:
    static constexpr int kView = 44128;
    static constexpr int kCmdOprava = 44024;
    static constexpr int kCmdPritomnost = 44308;
    static constexpr int kCmdPrvniMesic = 44309;
    static constexpr int kCmdPrvniMesicMin = 44321;
    static constexpr int kCmdPosledniMesicMin = 44332;
    static constexpr int kCmdPrvniArchiv = 44054;
    static constexpr int kCmdPosledniArchiv = 44063;
    static constexpr int kIkonaUrad = 382;
    static constexpr quint8 kDruhFinancniUrad = 4;

    explicit CUiPreplatView(CZulpasListHost* host, const CBoFormKontext& kontext,
                            QWidget* parent = nullptr);

    int GetCommandState(int prikaz) const override;
    bool IsCommandChecked(int prikaz) const;
    bool OnCommand(int prikaz) override;

    const CAoObdobi& GetOkno() const { return m_okno; }
    const CAoObdobi& GetOtevreny() const { return m_otevreny; }
    quint16 GetUzavrenyRok() const { return m_uzavrenyRok; }

    // The seven column texts of a month record (sums of its tax-office entries) or an entry.
    QStringList GetSloupce(const CAoStavMes& mesic) const;
    QStringList GetSloupce(const CAoStavDan& urad) const;

protected:
    bool IsRowShaded(int, qint64 data) const override { return data > 0; }
    QColor GetShadeColor(int, qint64) const override { return QColor(222, 235, 214); }
    QColor GetTextColor(qint64) const override;
    bool HasColumnFont(int column) const override;
    int GetColumnFont(int column) const override;
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    // The period a month command chooses; month 0 for another command.
    CAoObdobi GetObdobiPrikazu(int prikaz) const;
    bool IsObdobiDostupne(const CAoObdobi& obdobi) const;
    void Obnovit();
    // The tax office's entry of the open month in the monthly tax state dialog; confirmed, the
    // typed returns are stored with the month.
    // The dialog's result.
    int OpravitUrad(qint32 org);

    CAoObdobi m_okno;
    quint16 m_uzavrenyRok = 0;
    CAoObdobi m_otevreny;
};
