//
//  GeneratedWindow.cpp
//  Miravo
//
//  Created on 12/6/2024.
//

#include "GeneratedWindow.h"

// Hands the layout's path to the base class, then binds five members and one tap handler; this
// list has to match the header's declarations.
GeneratedWindow::GeneratedWindow() : QOR_ResWindow("res/main_layer_launch.ccbi")
{
	QOR_BIND(m_pUpdateDetail);
	QOR_BIND(m_pTextPercent);
	QOR_BIND(m_pProgressBg);
	QOR_BIND(m_pProgressBanner);
	QOR_BIND(m_pInitButton);
	QOR_TAP(onInitClicked);
}

GeneratedWindow::~GeneratedWindow()
{
}

void GeneratedWindow::onFinishedInitialize()
{

}

void GeneratedWindow::onResetWnd()
{

}

void GeneratedWindow::onInitClicked(Node& /*sender*/)
{

}

