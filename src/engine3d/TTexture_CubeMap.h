#pragma once
// Cube-map textures: a strip of six faces loaded or created as one GL cube-map texture.
#include <memory>
#include <string>


class TTexture;

std::shared_ptr<TTexture> LoadCubeMapTexture(const std::string& file, int flags, std::shared_ptr<TTexture> tex);
std::shared_ptr<TTexture> CreateCubeMapTexture(int width, int height, int flags, std::shared_ptr<TTexture> tex);
void UploadCubeMap(TTexture& tex);

