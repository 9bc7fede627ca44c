tap "quoted \" word" x\y # comment

  wait 1.5	"a\\b"
expect "[I] 校验成功"
