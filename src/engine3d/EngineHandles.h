/*
 * Forward-declares each engine class and names a std::shared_ptr alias for it, so headers can pass
 * handles without the class definitions; an object lives while any handle to it does.
 */
#pragma once
// Handles through which the game holds engine objects.
#include <memory>

class TEntity;
class TPivot;
class TCamera;
class TLight;
class TMesh;
class TSprite;
class TSurface;
class TBrush;
class TTexture;

using TEntityPtr = std::shared_ptr<TEntity>;
using TPivotPtr = std::shared_ptr<TPivot>;
using TCameraPtr = std::shared_ptr<TCamera>;
using TLightPtr = std::shared_ptr<TLight>;
using TMeshPtr = std::shared_ptr<TMesh>;
using TSpritePtr = std::shared_ptr<TSprite>;
using TSurfacePtr = std::shared_ptr<TSurface>;
using TBrushPtr = std::shared_ptr<TBrush>;
using TTexturePtr = std::shared_ptr<TTexture>;
