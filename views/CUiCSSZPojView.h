#pragma once

#include "ui/CZulpasList.h"

#include <QtGlobal>

class CAoPojistitelS;
class IPraxeViewDokument;

// The open employee's registrations of one kind for the social security administration, added,
// edited and deleted through the kind's form: each row the registration's country and
// organisation, its own columns, the organisation's address and the validity.
class CUiPojistiteleView : public CZulpasList
{
    Q_OBJECT
public:
    static constexpr int kCmdVlozeni = 44023;
    static constexpr int kCmdOprava = 44024;
    static constexpr int kCmdZruseni = 44022;
    static constexpr int kCmdZpet = 57643;
    static constexpr int kIkona = 435;
    static constexpr int kOtazkaSmazat = 10111;
    static constexpr int kPristupOdepren = 3;

    // 1 enabled, 0 disabled, -1 not a command of the list.
    int GetCommandState(int prikaz) const;
    bool OnCommand(int prikaz);

    void OnNova();
    void OnOprava();
    void OnZrusit();

    int GetView() const { return m_view; }

protected:
    CUiPojistiteleView(IPraxeViewDokument* dokument, int view, qint16 druh,
                       const CBoFormKontext& kontext, QWidget* parent);

    bool IsRowShaded(int row, qint64) const override { return row % 2 == 1; }
    QColor GetShadeColor(int, qint64) const override { return QColor(222, 235, 214); }
    bool HasColumnFont(int) const override { return false; }
    int GetColumnFont(int) const override { return 10; }
    void FillRows(int viewId) override;

    // The columns between the name and the address.
    virtual QStringList SloupceDruhu(const CAoPojistitelS& p) const = 0;
    // The kind's form run over the registration (a new one when null) with the access given;
    // the form's result, and the new registration's number after an insert.
    virtual int Formular(const CAoPojistitelS* p, bool jenCteni, quint16& cislo) = 0;
    // After a deletion that succeeded.
    virtual void PoZruseni(const CAoPojistitelS& p) { Q_UNUSED(p); }

    IPraxeViewDokument* m_pDokument;

private:
    int m_view;
    qint16 m_druh;
};

// "ČSSZ údaje": the carriers of a foreign insurance (kind 10).
class CUiCSSZPojView : public CUiPojistiteleView
{
    Q_OBJECT
public:
    static constexpr int kView = 44190;
    static constexpr qint16 kDruh = 10;

    explicit CUiCSSZPojView(IPraxeViewDokument* dokument, const CBoFormKontext& kontext,
                            QWidget* parent = nullptr);

protected:
    void BuildColumns(int viewId) override;
    QStringList SloupceDruhu(const CAoPojistitelS& p) const override;
    int Formular(const CAoPojistitelS* p, bool jenCteni, quint16& cislo) override;
};

// "OZP údaje": the decisions on the status of a person with a disability (kind 2);
// deleting one offers to compute the disability statistics of its validity again.
class CUiCSSZOzpView : public CUiPojistiteleView
{
    Q_OBJECT
public:
    static constexpr int kView = 44191;
    static constexpr qint16 kDruh = 2;
    static constexpr int kOtazkaPrepocet = 10024;
    static constexpr int kTitulPrepoctu = 6562;
    static constexpr int kZpravaPrepoctu = 6566;

    explicit CUiCSSZOzpView(IPraxeViewDokument* dokument, const CBoFormKontext& kontext,
                            QWidget* parent = nullptr);

protected:
    void BuildColumns(int viewId) override;
    QStringList SloupceDruhu(const CAoPojistitelS& p) const override;
    int Formular(const CAoPojistitelS* p, bool jenCteni, quint16& cislo) override;
    void PoZruseni(const CAoPojistitelS& p) override;
};
