#pragma once

#include "common/mapfixture.h"
#include "common/sandbox.h"
#include "common/scripteddialogs.h"

#include <QPoint>
#include <QRgb>
#include <QSize>

class TForm_Main;

constexpr QRgb AlphaColour = 0xffff0000;
constexpr QRgb BetaColour = 0xff0000ff;

// A program folder with config.xml naming "maps" as map folder.
struct TProgram
{
    TProgram();

    // A map of one group "Base" with one main layer and a global main layer
    // of Colour, 10 x 10 at the top-left corner of a background of
    // Background size. With DirectEdit, "Base" is the group offering direct
    // PNG editing.
    void AddMap(const QString &Name, QRgb Colour, bool DirectEdit = false, QSize Background = QSize(60, 40)) const;
    // A map of Groups chained groups "G1", "G2" ..., each with the main
    // layers "A" and "B" that fit every selection.
    void AddGroupsMap(const QString &Name, int Groups) const;
    void WriteMainlayer(
        const QString &Folder, int Size, QRgb Colour, const QString &Caption = QStringLiteral("Layer")) const;

    TSandbox Sandbox;
    TScriptedDialogs Dialogs;
};

QRgb ComposedPixel(const TForm_Main &Form, QPoint Pos);
bool SelectAndLoad(TForm_Main &Form, const QString &MapName);
// Shows Form and waits until it is the active window, so that focus and key
// presses behave as for a user.
void ShowActive(TForm_Main &Form);
