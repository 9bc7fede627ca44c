#pragma once
// tinygltf as every file here sees it: no picture decoding or writing and no file system of its
// own (GltfParser gives it both), one set of options for every file, so its classes are the
// same everywhere.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>
