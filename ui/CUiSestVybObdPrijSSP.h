#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <map>

class QComboBox;
class QPushButton;

// Asks for one period (a year or a quarter) out of those a report offers, the latest first.
// The chosen key starts as the key of the entry offered first, so closing with Esc returns it.
class CUiSestVybObdPrijSSP : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16043;
    static constexpr int kIdcObdobi = 6006;
    static constexpr int kIdcOk = 6169;

    explicit CUiSestVybObdPrijSSP(QWidget* parent = nullptr);

    void SetObdobi(const QString& titulek, const std::map<qint32, QString>& obdobi);
    qint32 GetVybrano() const { return m_vybrano; }

    QComboBox* ObdobiCombo() const { return m_combo; }
    QPushButton* OkButton() const { return m_ok; }

public Q_SLOTS:
    void accept() override;

private:
    void ulozit();

    QComboBox* m_combo;
    QPushButton* m_ok;
    qint32 m_vybrano = 0;
};
