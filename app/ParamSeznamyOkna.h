#pragma once

class CBoFormKontext;
class QWidget;

// The windows of the parameter lists (salary tariffs; currencies and countries; budgets) and of
// the record layout of a collecting medium over the open document, the UI state and the record
// locator.
QWidget* VytvoritTarifyView(const CBoFormKontext& kontext, QWidget* parent);
QWidget* VytvoritValutyView(const CBoFormKontext& kontext, QWidget* parent);
QWidget* VytvoritRozpocetView(const CBoFormKontext& kontext, QWidget* parent);
// The medium is the UI state's pending object, set by the view that switches to this one.
QWidget* VytvoritVetnePolozkyView(const CBoFormKontext& kontext, QWidget* parent);
// The filters of a payment or a collecting medium; the medium is the pending object, none
// for a medium that has not been saved.
QWidget* VytvoritFiltrPMediaView(const CBoFormKontext& kontext, QWidget* parent);
// The item filter of a user label (44116) or a user report (44151).
QWidget* VytvoritPolFiltrView(const CBoFormKontext& kontext, QWidget* parent);
QWidget* VytvoritFiltrSMediaView(const CBoFormKontext& kontext, QWidget* parent);
