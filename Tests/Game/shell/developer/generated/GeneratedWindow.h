//
//  GeneratedWindow.h
//  Miravo
//
//  Created on 12/6/2024.
//

#ifndef __Miravo__GeneratedWindow__
#define __Miravo__GeneratedWindow__

#include "Game/core/window/QOR_ResWindow.h"

// Expected output of the class generator for the launch layout. WindowClassTest compares its text
// with a fresh run, so a change in what the generator writes has to be carried over here.
class GeneratedWindow : public QOR_ResWindow
{
public:
	GeneratedWindow();
	virtual ~GeneratedWindow();
	virtual void onResetWnd();
	virtual void onFinishedInitialize();
protected:
    void onInitClicked(Node& sender);
private:
    // These stay null until the constructor's QOR_BIND lines name them.
    RefPtr<Label>	m_pUpdateDetail	 = nullptr;
    RefPtr<Label>	m_pTextPercent	 = nullptr;
    RefPtr<Sprite>	m_pProgressBg	 = nullptr;
    RefPtr<Sprite>	m_pProgressBanner	 = nullptr;
    RefPtr<MenuItem>	m_pInitButton	 = nullptr;
};
#endif /* defined(__Miravo__GeneratedWindow__) */
