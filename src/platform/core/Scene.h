#pragma once
#include <string>
#include <vector>

namespace sr {

class GameObject;
class World;

class Scene {
  public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    // The file this scene was read from ("" for scenes built in code).
    const std::string& path() const { return path_; }

  private:
    friend class World;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace sr
