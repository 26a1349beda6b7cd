#pragma once

#include "reports/CBoKSqlParamWiz.h"
#include "reports/CZulpasZdrojeSestav.h"

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QLineEdit;
class QWidget;

// Asks the values of the placeholders ":1" to ":5" of a report's SQL query: the fields of the
// placeholders the statement uses are open (red on yellow), the others closed; a "text" check
// box takes its value as a text. Confirming keeps the window open with a message while a value
// is missing or wrong or the statement is not a plain query.
class CUiSqlParamDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16036;
    static constexpr int kIdcHodnota1 = 6241; // to 6245
    static constexpr int kIdcSql = 6246;
    static constexpr int kIdcText1 = 6247; // to 6251
    static constexpr int kIdcPrepsat = 6252;
    static constexpr int kIdOk = 1;

    CUiSqlParamDlg(const QString& sql, QWidget* parent = nullptr);

    const CBoKSqlParamWiz& GetKontroler() const { return m_kontroler; }

public Q_SLOTS:
    void accept() override;

private:
    CBoKSqlParamWiz m_kontroler;
    std::array<QLineEdit*, CBoKSqlParamWiz::kPocet> m_hodnoty{};
    std::array<QCheckBox*, CBoKSqlParamWiz::kPocet> m_texty{};
    QCheckBox* m_prepsat = nullptr;
};

// The run's parameters of user SQL queries, asked in the window over `parent`.
class CUiDotazParametry : public CBoDotazParametry
{
public:
    explicit CUiDotazParametry(QWidget* parent) : m_parent(parent) {}
    bool Zadat(const QString& sql, CAoDotazHodnoty& hodnoty) override;

private:
    QWidget* m_parent;
};
