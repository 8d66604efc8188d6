// The backend that this build compiles, held against what ComponentInterface.h
// states: a member missing, or one with another signature, fails here.

#include "Application.h"
#include "BitBtn.h"
#include "Classes.h"
#include "ComponentInterface.h"
#include "Debugger.h"
#include "Edit.h"
#include "Form.h"
#include "Graphics.h"
#include "Label.h"
#include "PaintBox.h"
#include "Panel.h"

#include <concepts>
#include <utility>

static_assert(vcl::Events<TObject, TComponent, TForm>);
static_assert(std::same_as<decltype(PictureFromXpm(std::declval<const char* const*>())), TPicture>);
static_assert(std::convertible_to<decltype(IsDebuggerPresent()), bool>);
static_assert(vcl::Application<TApplication, TForm, TPicture>);
static_assert(vcl::Form<TForm, TLabel>);
static_assert(vcl::Panel<TPanel>);
static_assert(vcl::BitBtn<TBitBtn>);
static_assert(vcl::Label<TLabel, TForm::ControlBase>);
static_assert(vcl::Edit<TEdit>);
static_assert(vcl::PaintBox<TPaintBox>);
