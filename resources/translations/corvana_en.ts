<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>共补输出编码</source>
        <translation>Common output coding</translation>
    </message>
    <message>
        <source>分补输出编码</source>
        <translation>Split output coding</translation>
    </message>
    <message>
        <source>共补输出回路</source>
        <translation>Common output loops</translation>
    </message>
    <message>
        <source>分补输出回路</source>
        <translation>Split output loops</translation>
    </message>
    <message>
        <source>主机回路</source>
        <translation>Master unit loops</translation>
    </message>
    <message>
        <source>副机1回路</source>
        <translation>Slave unit 1 loops</translation>
    </message>
    <message>
        <source>副机2回路</source>
        <translation>Slave unit 2 loops</translation>
    </message>
    <message>
        <source>补偿器型号</source>
        <translation>Controller model</translation>
    </message>
    <message>
        <source>共补C1容量</source>
        <translation>Common C1 capacity</translation>
    </message>
    <message>
        <source>分补C1容量</source>
        <translation>Split C1 capacity</translation>
    </message>
    <message>
        <source>共补比例</source>
        <translation>Common ratio</translation>
    </message>
    <message>
        <source>分补比例</source>
        <translation>Split ratio</translation>
    </message>
    <message>
        <source>共补总容量</source>
        <translation>Common total</translation>
    </message>
    <message>
        <source>三相分补总容量</source>
        <translation>Split total (3 phases)</translation>
    </message>
    <message>
        <source>补偿总容量</source>
        <translation>Total compensation</translation>
    </message>
    <message>
        <source>方案允许误差</source>
        <translation>Allowed error</translation>
    </message>
    <message>
        <source>共补C1容量下限</source>
        <translation>Common C1 capacity minimum</translation>
    </message>
    <message>
        <source>共补C1容量上限</source>
        <translation>Common C1 capacity maximum</translation>
    </message>
    <message>
        <source>分补C1容量下限</source>
        <translation>Split C1 capacity minimum</translation>
    </message>
    <message>
        <source>分补C1容量上限</source>
        <translation>Split C1 capacity maximum</translation>
    </message>
    <message>
        <source>用户可购买到的电容器容量列表</source>
        <translation>Purchasable capacities</translation>
    </message>
    <message>
        <source>本方案备选电容器容量列表</source>
        <translation>Candidate capacities</translation>
    </message>
    <message>
        <source>电容器容量</source>
        <translation>Capacitor capacity</translation>
    </message>
    <message>
        <source>预选方案</source>
        <translation>Preselected scheme</translation>
    </message>
</context>
<context>
    <name>Base</name>
    <message>
        <source>系统提示</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>溢出</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>类型不匹配</source>
        <translation>Type mismatch</translation>
    </message>
    <message>
        <source>除数为零</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>下标越界</source>
        <translation>Subscript out of range</translation>
    </message>
    <message>
        <source>无效的过程调用或参数</source>
        <translation>Invalid procedure call or argument</translation>
    </message>
    <message>
        <source>文件未找到</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>路径未找到</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>输入超出文件尾</source>
        <translation>Input past end of file</translation>
    </message>
    <message>
        <source>权限被拒绝</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>设备 I/O 错误</source>
        <translation>Device I/O error</translation>
    </message>
    <message>
        <source>未安装打印机</source>
        <translation>No printer installed</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>文件首行过长</source>
        <translation>First line of the file too long</translation>
    </message>
    <message>
        <source>方案图过大</source>
        <translation>Scheme sheet too large</translation>
    </message>
    <message>
        <source>无效的图片文件</source>
        <translation>Invalid picture file</translation>
    </message>
    <message>
        <source>数值无效</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>文件正被另一个程序使用</source>
        <translation>The file is in use by another program</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>表格格式不符</source>
        <translation>Unexpected table layout</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>用法: corvana-cli &lt;命令&gt; [选项]</source>
        <translation>Usage: corvana-cli &lt;command&gt; [options]</translation>
    </message>
    <message>
        <source>命令:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>  models                          列出补偿器型号目录</source>
        <translation>  models                          List the catalogue of controller models</translation>
    </message>
    <message>
        <source>  generate --model 名称 [选项]    按向导的设置生成并列出方案</source>
        <translation>  generate --model NAME [options] Generate and list schemes with the wizard&apos;s settings</translation>
    </message>
    <message>
        <source>      --ratio A:B                 步骤2 自定义比例（1-10）</source>
        <translation>      --ratio A:B                 Step 2: custom common:split ratio (1-10)</translation>
    </message>
    <message>
        <source>      --capacities 共补,分补      步骤2 自定义容量</source>
        <translation>      --capacities COMMON,SPLIT   Step 2: custom capacity</translation>
    </message>
    <message>
        <source>      --total N                   步骤3 补偿总容量</source>
        <translation>      --total N                   Step 3: total compensation</translation>
    </message>
    <message>
        <source>      --error E                   步骤3 方案允许误差（默认 5）</source>
        <translation>      --error E                   Step 3: allowed error (default 5)</translation>
    </message>
    <message>
        <source>      --yes                       允许误差大于20时继续</source>
        <translation>      --yes                       Continue when the allowed error exceeds 20</translation>
    </message>
    <message>
        <source>      --c1-range 最小-最大,最小-最大  步骤4 C1容量区间（默认 1-45,1-20）</source>
        <translation>      --c1-range MIN-MAX,MIN-MAX  Step 4: C1 capacity ranges (default 1-45,1-20)</translation>
    </message>
    <message>
        <source>      --common-list A,B,...       步骤4 共补备选容量</source>
        <translation>      --common-list A,B,...       Step 4: common candidate capacities</translation>
    </message>
    <message>
        <source>      --split-list A,B,...        步骤4 分补备选容量</source>
        <translation>      --split-list A,B,...        Step 4: split candidate capacities</translation>
    </message>
    <message>
        <source>      --c1 共补,分补              步骤5 用户C1容量（仅自定义列表）</source>
        <translation>      --c1 COMMON,SPLIT           Step 5: user-defined C1 capacity (custom lists only)</translation>
    </message>
    <message>
        <source>      --coding 共补,分补          步骤6 用户输出编码（序号 0-10 或 1:2:4:8:8）</source>
        <translation>      --coding COMMON,SPLIT       Step 6: user-defined output coding (index 0-10 or 1:2:4:8:8)</translation>
    </message>
    <message>
        <source>      --loops 共补,分补           步骤7 用户输出回路</source>
        <translation>      --loops COMMON,SPLIT        Step 7: user-defined output loops</translation>
    </message>
    <message>
        <source>      --units 主机,副机1,副机2    步骤7 主副机回路</source>
        <translation>      --units MASTER,SLAVE1,SLAVE2  Step 7: master and slave unit loops</translation>
    </message>
    <message>
        <source>      --system-loops              步骤7 系统推荐回路（仅自定义列表）</source>
        <translation>      --system-loops              Step 7: suggested loops (custom lists only)</translation>
    </message>
    <message>
        <source>      --records                   输出方案记录而非列表文字</source>
        <translation>      --records                   Print scheme records instead of list entries</translation>
    </message>
    <message>
        <source>  sheet --model 名称 --record 记录 (--out 文件 | --ops) [选项]</source>
        <translation>  sheet --model NAME --record RECORD (--out FILE | --ops) [options]</translation>
    </message>
    <message>
        <source>                                  绘制方案图：--out 写入 .bmp 或 .png（位图），</source>
        <translation>                                  Draw the scheme sheet: --out writes .bmp or .png (bitmap),</translation>
    </message>
    <message>
        <source>                                  --ops 输出绘图操作</source>
        <translation>                                  --ops prints the drawing operations</translation>
    </message>
    <message>
        <source>      --units 主机,副机1,副机2    主副机回路（默认 0,0,0）</source>
        <translation>      --units MASTER,SLAVE1,SLAVE2  Master and slave unit loops (default 0,0,0)</translation>
    </message>
    <message>
        <source>      --explorer                  按浏览窗口（Corvana - 2）的样式绘制</source>
        <translation>      --explorer                  Draw in the style of the explorer window (Corvana - 2)</translation>
    </message>
    <message>
        <source>  need (--p KW | --s KVA | --voltage V --current A) --pf COS1 --target COS2</source>
        <translation>  need (--p KW | --s KVA | --voltage V --current A) --pf COS1 --target COS2</translation>
    </message>
    <message>
        <source>                                  所需补偿容量：由有功功率、视在功率或电压与电流，</source>
        <translation>                                  Required compensation from active power, apparent power or</translation>
    </message>
    <message>
        <source>                                  补偿前功率因数与目标功率因数算出</source>
        <translation>                                  voltage and current, the initial and the target power factor</translation>
    </message>
    <message>
        <source>      --installed KVAR            已装补偿容量：给出装设后的功率因数</source>
        <translation>      --installed KVAR            Installed compensation: show the resulting power factor</translation>
    </message>
    <message>
        <source>      --json                      以 JSON 输出</source>
        <translation>      --json                      Output as JSON</translation>
    </message>
    <message>
        <source>  report --model 名称 --record 记录 [选项]</source>
        <translation>  report --model NAME --record RECORD [options]</translation>
    </message>
    <message>
        <source>                                  方案报告：各路容量、电流、熔断器、C/k、投切级数、</source>
        <translation>                                  Scheme report: output capacities, currents, fuses, C/k,</translation>
    </message>
    <message>
        <source>                                  材料清单</source>
        <translation>                                  switching levels, bill of materials</translation>
    </message>
    <message>
        <source>      --voltage V                 电网电压（默认 400）</source>
        <translation>      --voltage V                 Grid voltage (default 400)</translation>
    </message>
    <message>
        <source>      --frequency HZ              电网频率（默认 50）</source>
        <translation>      --frequency HZ              Grid frequency (default 50)</translation>
    </message>
    <message>
        <source>      --rated-voltage V           电容器额定电压（默认同电网电压）</source>
        <translation>      --rated-voltage V           Capacitor rated voltage (default: the grid voltage)</translation>
    </message>
    <message>
        <source>      --rated-frequency HZ        电容器额定频率（默认同电网频率）</source>
        <translation>      --rated-frequency HZ        Capacitor rated frequency (default: the grid frequency)</translation>
    </message>
    <message>
        <source>      --detuning PERCENT          电抗率（默认 0，无电抗器）</source>
        <translation>      --detuning PERCENT          Detuning factor (default 0, no reactor)</translation>
    </message>
    <message>
        <source>      --ct 一次/二次              电流互感器，如 500/5（给出 C/k）</source>
        <translation>      --ct PRIMARY/SECONDARY      Current transformer, e.g. 500/5 (gives C/k)</translation>
    </message>
    <message>
        <source>      --format text|csv|json      输出文字、材料清单 CSV 或 JSON（默认 text）</source>
        <translation>      --format text|csv|json      Output text, bill of materials CSV or JSON (default text)</translation>
    </message>
    <message>
        <source>通用选项（可写在命令之前或之后）:</source>
        <translation>Global options (before or after the command):</translation>
    </message>
    <message>
        <source>  --data DIR                      含 CCP/ 的程序文件夹（默认：本程序所在文件夹）</source>
        <translation>  --data DIR                      Program folder containing CCP/ (default: this program&apos;s folder)</translation>
    </message>
    <message>
        <source>  --version                       显示版本</source>
        <translation>  --version                       Show the version</translation>
    </message>
    <message>
        <source>选项 %1 缺少参数值</source>
        <translation>option %1 is missing its value</translation>
    </message>
    <message>
        <source>选项 %1 重复</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <source>未知的参数: %1</source>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>未知的命令: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>选项 %1 须为数值: %2</source>
        <translation>option %1 must be a number: %2</translation>
    </message>
    <message>
        <source>选项 --ct 的格式应为 一次电流/二次电流，如 500/5</source>
        <translation>option --ct must have the form PRIMARY/SECONDARY, e.g. 500/5</translation>
    </message>
    <message>
        <source>--ct 一次电流</source>
        <translation>--ct primary current</translation>
    </message>
    <message>
        <source>--ct 二次电流</source>
        <translation>--ct secondary current</translation>
    </message>
    <message>
        <source>缺少选项 --pf 或 --target</source>
        <translation>missing option --pf or --target</translation>
    </message>
    <message>
        <source>有功功率 P：%1 kW</source>
        <translation>Active power P: %1 kW</translation>
    </message>
    <message>
        <source>视在功率 S：%1 kVA</source>
        <translation>Apparent power S: %1 kVA</translation>
    </message>
    <message>
        <source>无功功率 Q：%1 kvar</source>
        <translation>Reactive power Q: %1 kvar</translation>
    </message>
    <message>
        <source>所需补偿容量 Qc：0 kvar（功率因数已达到目标，无需补偿）</source>
        <translation>Required compensation Qc: 0 kvar (the target power factor is already reached; no compensation needed)</translation>
    </message>
    <message>
        <source>所需补偿容量 Qc：%1 kvar（取整 %2 kvar）</source>
        <translation>Required compensation Qc: %1 kvar (rounded %2 kvar)</translation>
    </message>
    <message>
        <source>装设 %1 kvar 后功率因数：%2（超前，过补偿）</source>
        <translation>Power factor with %1 kvar installed: %2 (leading, overcompensated)</translation>
    </message>
    <message>
        <source>装设 %1 kvar 后功率因数：%2</source>
        <translation>Power factor with %1 kvar installed: %2</translation>
    </message>
    <message>
        <source>补偿后功率因数：%1（超前，过补偿）</source>
        <translation>Power factor after compensation: %1 (leading, overcompensated)</translation>
    </message>
    <message>
        <source>补偿后功率因数：%1</source>
        <translation>Power factor after compensation: %1</translation>
    </message>
    <message>
        <source>补偿后电流：%1 A</source>
        <translation>Current after compensation: %1 A</translation>
    </message>
    <message>
        <source>缺少选项 --model 或 --record</source>
        <translation>missing option --model or --record</translation>
    </message>
    <message>
        <source>选项 --format 须为 text、csv 或 json: %1</source>
        <translation>option --format must be text, csv or json: %1</translation>
    </message>
    <message>
        <source>方案报告：%1  %2</source>
        <translation>Scheme report: %1  %2</translation>
    </message>
    <message>
        <source>%1 当前不可设置</source>
        <translation>%1 cannot be set now</translation>
    </message>
    <message>
        <source>%1 无法选择</source>
        <translation>%1 cannot be selected</translation>
    </message>
    <message>
        <source>%1 当前不可输入</source>
        <translation>%1 cannot be entered now</translation>
    </message>
    <message>
        <source>选项 %1 的值 %2 含有输入框不接受的字符“%3”</source>
        <translation>the value %2 of option %1 contains the character &quot;%3&quot;, which the input box does not accept</translation>
    </message>
    <message>
        <source>选项 %1 的格式不正确: %2</source>
        <translation>invalid format for option %1: %2</translation>
    </message>
    <message>
        <source>未知的输出编码: %1</source>
        <translation>unknown output coding: %1</translation>
    </message>
    <message>
        <source>无法添加自定义容量</source>
        <translation>cannot add a custom capacity</translation>
    </message>
    <message>
        <source>电容器容量</source>
        <translation>Capacitor capacity</translation>
    </message>
    <message>
        <source>无法将 %1 添加到可购买的共补容量中: %2</source>
        <translation>cannot add %1 to the purchasable common capacities: %2</translation>
    </message>
    <message>
        <source>无法将 %1 添加到可购买的分补容量中: %2</source>
        <translation>cannot add %1 to the purchasable split capacities: %2</translation>
    </message>
    <message>
        <source>无法将 %1 添加到可购买的共补容量中</source>
        <translation>cannot add %1 to the purchasable common capacities</translation>
    </message>
    <message>
        <source>无法将 %1 添加到可购买的分补容量中</source>
        <translation>cannot add %1 to the purchasable split capacities</translation>
    </message>
    <message>
        <source>选项 %1 与 %2 不能同时使用</source>
        <translation>options %1 and %2 cannot be used together</translation>
    </message>
    <message>
        <source>缺少选项 --model</source>
        <translation>missing option --model</translation>
    </message>
    <message>
        <source>选项 --c1-range 只用于系统推荐的C1容量区间，不能与自定义列表同时使用</source>
        <translation>option --c1-range is only for the suggested C1 capacity ranges and cannot be used with custom lists</translation>
    </message>
    <message>
        <source>选项 --c1 只能与自定义列表（--common-list / --split-list）同时使用</source>
        <translation>option --c1 can only be used with custom lists (--common-list / --split-list)</translation>
    </message>
    <message>
        <source>选项 --system-loops 只能与自定义列表（--common-list / --split-list）同时使用</source>
        <translation>option --system-loops can only be used with custom lists (--common-list / --split-list)</translation>
    </message>
    <message>
        <source>型号目录中没有该型号: %1</source>
        <translation>no such model in the model catalogue: %1</translation>
    </message>
    <message>
        <source>该型号仅支持共补，不能设置共补与分补的比例</source>
        <translation>this model supports common compensation only; the common/split ratio cannot be set</translation>
    </message>
    <message>
        <source>比例的两部分都必须为 1 到 10: %1</source>
        <translation>both parts of the ratio must be from 1 to 10: %1</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>无法选择自定义容量</source>
        <translation>cannot select custom capacity</translation>
    </message>
    <message>
        <source>共补总容量</source>
        <translation>Common total</translation>
    </message>
    <message>
        <source>分补总容量</source>
        <translation>Split total</translation>
    </message>
    <message>
        <source>补偿总容量（该型号仅支持共补，请用 --capacities）</source>
        <translation>Total compensation (this model supports common compensation only; use --capacities)</translation>
    </message>
    <message>
        <source>方案允许误差</source>
        <translation>Allowed error</translation>
    </message>
    <message>
        <source>无法选择自定义列表</source>
        <translation>cannot select the custom list</translation>
    </message>
    <message>
        <source>C1容量区间的格式应为 最小-最大: %1</source>
        <translation>a C1 capacity range must have the form MIN-MAX: %1</translation>
    </message>
    <message>
        <source>C1容量区间</source>
        <translation>C1 capacity range</translation>
    </message>
    <message>
        <source>无法选择用户自定义C1容量</source>
        <translation>cannot select user-defined C1 capacity</translation>
    </message>
    <message>
        <source>共补C1容量</source>
        <translation>Common C1 capacity</translation>
    </message>
    <message>
        <source>分补C1容量</source>
        <translation>Split C1 capacity</translation>
    </message>
    <message>
        <source>无法选择用户自定义输出编码</source>
        <translation>cannot select user-defined output coding</translation>
    </message>
    <message>
        <source>共补输出编码</source>
        <translation>Common output coding</translation>
    </message>
    <message>
        <source>分补输出编码</source>
        <translation>Split output coding</translation>
    </message>
    <message>
        <source>无法选择系统推荐回路</source>
        <translation>cannot select suggested loops</translation>
    </message>
    <message>
        <source>共补输出回路</source>
        <translation>Common output loops</translation>
    </message>
    <message>
        <source>分补输出回路</source>
        <translation>Split output loops</translation>
    </message>
    <message>
        <source>该型号没有副机，不能设置主副机回路</source>
        <translation>this model has no slave units; master and slave unit loops cannot be set</translation>
    </message>
    <message>
        <source>主机回路</source>
        <translation>Master unit loops</translation>
    </message>
    <message>
        <source>副机1回路</source>
        <translation>Slave unit 1 loops</translation>
    </message>
    <message>
        <source>副机2回路</source>
        <translation>Slave unit 2 loops</translation>
    </message>
    <message>
        <source>选项 --units 的格式应为 主机,副机1,副机2</source>
        <translation>option --units must have the form MASTER,SLAVE1,SLAVE2</translation>
    </message>
    <message>
        <source>选项 --units 的回路数必须为整数: %1</source>
        <translation>the loops of option --units must be integers: %1</translation>
    </message>
    <message>
        <source>请给出 --out 文件 或 --ops 之一</source>
        <translation>give either --out FILE or --ops</translation>
    </message>
    <message>
        <source>选项 --lang 须为 zh 或 en: %1</source>
        <translation>option --lang must be zh or en: %1</translation>
    </message>
    <message>
        <source>此版本的 corvana-cli 只有中文界面（--lang en 需要带 Qt 的版本）</source>
        <translation>this build of corvana-cli speaks Chinese only (--lang en needs the build with Qt)</translation>
    </message>
    <message>
        <source>  --lang zh|en                    输出的语言（默认 zh 中文；en 英文）</source>
        <translation>  --lang zh|en                    Language of the output (default zh, Chinese; en, English)</translation>
    </message>
    <message>
        <source>选项 %1 的值 %2 超出输入框的长度（至多 %3 个字符）</source>
        <translation>the value %2 of option %1 is longer than the input box takes (at most %3 characters)</translation>
    </message>
    <message>
        <source>  tariff (--pf COS | --kwh KWH --kvarh KVARH) --standard S [选项]</source>
        <translation>  tariff (--pf COS | --kwh KWH --kvarh KVARH) --standard S [options]</translation>
    </message>
    <message>
        <source>                                  力调电费：月平均功率因数按考核标准增收或减收的</source>
        <translation>                                  Power-factor adjustment: the percentage of the fee a</translation>
    </message>
    <message>
        <source>                                  电费百分比</source>
        <translation>                                  month&apos;s power factor adds or takes off under its standard</translation>
    </message>
    <message>
        <source>      --kvarh-export KVARH        反向无功电量（计入无功电量）</source>
        <translation>      --kvarh-export KVARH        Exported reactive energy (counted with the imported)</translation>
    </message>
    <message>
        <source>      --standard 0.90|0.85|0.80   功率因数考核标准</source>
        <translation>      --standard 0.90|0.85|0.80   The power-factor standard of the supply contract</translation>
    </message>
    <message>
        <source>      --fee YUAN                  参与调整的电费：给出增减的金额</source>
        <translation>      --fee YUAN                  The fee subject to adjustment: gives the amount</translation>
    </message>
    <message>
        <source>      --transformer-kva KVA --uk PERCENT</source>
        <translation>      --transformer-kva KVA --uk PERCENT</translation>
    </message>
    <message>
        <source>                                  供电变压器容量与短路阻抗：给出谐振校验</source>
        <translation>                                  Supply transformer rating and short-circuit voltage: gives the resonance check</translation>
    </message>
    <message>
        <source>      --i0 PERCENT                变压器空载电流：给出变压器自身无功</source>
        <translation>      --i0 PERCENT                Transformer no-load current: gives its own reactive power</translation>
    </message>
    <message>
        <source>      --network-mva MVA           上级电网短路容量（默认无穷大）</source>
        <translation>      --network-mva MVA           Upstream network short-circuit power (default: infinite)</translation>
    </message>
    <message>
        <source>选项 --transformer-kva 与 --uk 须同时给出</source>
        <translation>Options --transformer-kva and --uk must be given together</translation>
    </message>
    <message>
        <source>须给出 --pf，或 --kwh 与 --kvarh（不能同时给出）</source>
        <translation>Give --pf, or --kwh and --kvarh (not both)</translation>
    </message>
    <message>
        <source>缺少选项 --standard</source>
        <translation>Missing option --standard</translation>
    </message>
    <message>
        <source>月平均功率因数：%1（考核标准 %2）</source>
        <translation>Monthly power factor: %1 (standard %2)</translation>
    </message>
    <message>
        <source>力调电费：增收 %1</source>
        <translation>Power-factor adjustment: surcharge of %1</translation>
    </message>
    <message>
        <source>力调电费：减收 %1</source>
        <translation>Power-factor adjustment: rebate of %1</translation>
    </message>
    <message>
        <source>力调电费：不增不减</source>
        <translation>Power-factor adjustment: none</translation>
    </message>
    <message>
        <source>按电费 %1 元：%2 元</source>
        <translation>On a fee of %1 yuan: %2 yuan</translation>
    </message>
    <message>
        <source>  bills --file 文件 [选项]</source>
        <translation>  bills --file FILE [options]</translation>
    </message>
    <message>
        <source>                                  电费分析：各月功率因数与力调电费、所需补偿容量、</source>
        <translation>                                  Bills analysis: monthly power factor and fee adjustment,</translation>
    </message>
    <message>
        <source>                                  补偿后的节省与回收期</source>
        <translation>                                  required compensation, saving and payback of a bank</translation>
    </message>
    <message>
        <source>      --standard S                功率因数考核标准 0.90、0.85 或 0.80（默认 0.90）</source>
        <translation>      --standard S                Power factor standard 0.90, 0.85 or 0.80 (default 0.90)</translation>
    </message>
    <message>
        <source>      --target COS                目标功率因数（默认 0.95）</source>
        <translation>      --target COS                Target power factor (default 0.95)</translation>
    </message>
    <message>
        <source>      --hours H                   各月运行小时（文件中未给出时）</source>
        <translation>      --hours H                   Operating hours of the months the file gives none for</translation>
    </message>
    <message>
        <source>      --bank-kvar KVAR            补偿容量（默认：电费所需的补偿容量）</source>
        <translation>      --bank-kvar KVAR            Bank capacity (default: the compensation the bills need)</translation>
    </message>
    <message>
        <source>      --model 名称 --record 记录  按方案的实际容量（可加 --units 与 report 的现场选项）</source>
        <translation>      --model NAME --record RECORD  The scheme&apos;s actual capacity (with --units and report&apos;s site options)</translation>
    </message>
    <message>
        <source>      --price-per-kvar YUAN       每 kvar 的价格：给出回收期</source>
        <translation>      --price-per-kvar YUAN       Price per kvar: gives the payback</translation>
    </message>
    <message>
        <source>      --price YUAN                补偿装置总价：给出回收期</source>
        <translation>      --price YUAN                Price of the whole bank: gives the payback</translation>
    </message>
    <message>
        <source>选项 %1：%2</source>
        <translation>option %1: %2</translation>
    </message>
    <message>
        <source>缺少选项 --file</source>
        <translation>option --file is missing</translation>
    </message>
    <message>
        <source>选项 %1 须与 --model 和 --record 同时使用</source>
        <translation>option %1 needs --model and --record</translation>
    </message>
    <message>
        <source>%1；请用 --hours 给出各月的运行小时</source>
        <translation>%1; give the operating hours with --hours</translation>
    </message>
    <message>
        <source>电费分析：%1；方案：%2  %3</source>
        <translation>Bills analysis: %1; scheme: %2  %3</translation>
    </message>
    <message>
        <source>电费分析：%1</source>
        <translation>Bills analysis: %1</translation>
    </message>
    <message>
        <source>                                  .pdf（矢量，A4 全部页）、.svg（矢量）</source>
        <translation>                                  .pdf (vector, all pages on A4), .svg (vector)</translation>
    </message>
    <message>
        <source>                                  或 .dxf（CAD 图纸）；</source>
        <translation>                                  or .dxf (CAD drawing);</translation>
    </message>
    <message>
        <source>--out 的文件名须以 .bmp、.png、.pdf、.svg 或 .dxf 结尾</source>
        <translation>the file name of --out must end in .bmp, .png, .pdf, .svg or .dxf</translation>
    </message>
    <message>
        <source>此版本的 corvana-cli 只写 SVG 与 DXF 文件：--out 的文件名须以 .svg 或 .dxf 结尾</source>
        <translation>this build of corvana-cli writes SVG and DXF files only: the file name of --out must end in .svg or .dxf</translation>
    </message>
    <message>
        <source>  book --project 文件 --out 文件.pdf|文件.xlsx</source>
        <translation>  book --project FILE --out FILE.pdf|FILE.xlsx</translation>
    </message>
    <message>
        <source>                                  工程的设计计算书：PDF（带图框与标题栏）</source>
        <translation>                                  The project&apos;s design book: a PDF (framed, with title block)</translation>
    </message>
    <message>
        <source>                                  或 Excel 工作簿（各表一页）</source>
        <translation>                                  or an Excel workbook (one sheet per table)</translation>
    </message>
    <message>
        <source>--out 的文件名须以 .pdf 或 .xlsx 结尾</source>
        <translation>the file name of --out must end in .pdf or .xlsx</translation>
    </message>
    <message>
        <source>缺少选项 --project 或 --out</source>
        <translation>missing option --project or --out</translation>
    </message>
    <message>
        <source>此版本的 corvana-cli 不写 PDF 文件</source>
        <translation>this build of corvana-cli writes no PDF files</translation>
    </message>
    <message>
        <source>      --project 文件              取工程的负荷（命令行选项优先）</source>
        <translation>      --project FILE              The load from a project (options override)</translation>
    </message>
    <message>
        <source>      --project 文件              取工程的方案、现场与变压器（命令行选项优先）</source>
        <translation>      --project FILE              Scheme, site and transformer from a project (options override)</translation>
    </message>
    <message>
        <source>      --project 文件              取工程的各月电费、标准、价格、方案与现场</source>
        <translation>      --project FILE              Monthly bills, standard, price, scheme and site from a project</translation>
    </message>
    <message>
        <source>                                  （可代替 --file；命令行选项优先）</source>
        <translation>                                  (in place of --file; options override)</translation>
    </message>
    <message>
        <source>工程 %1 中没有电费（bills.months），缺少选项 --file</source>
        <translation>project %1 has no bills (bills.months): missing option --file</translation>
    </message>
    <message>
        <source>工程 %1 中没有负荷（load），缺少选项 --pf 或 --target</source>
        <translation>project %1 has no load (load): missing option --pf or --target</translation>
    </message>
    <message>
        <source>工程 %1 中没有方案（scheme），缺少选项 --model 或 --record</source>
        <translation>project %1 has no scheme (scheme): missing option --model or --record</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>补偿控制器的型号：决定输出路数和可带的副机</source>
        <translation>The compensation controller&apos;s model: it sets the number of outputs and the slave units</translation>
    </message>
    <message>
        <source>共补输出编码：各回路的容量是 C1 的几倍（1:2:2 即 C1、2·C1、2·C1）</source>
        <translation>Common output coding: how many times C1 each loop holds (1:2:2 is C1, 2·C1, 2·C1)</translation>
    </message>
    <message>
        <source>分补输出编码：各回路的容量是 C1 的几倍（1:2:2 即 C1、2·C1、2·C1）</source>
        <translation>Split output coding: how many times C1 each loop holds (1:2:2 is C1, 2·C1, 2·C1)</translation>
    </message>
    <message>
        <source>共补输出回路数：每回路一台三相电容器，占一路输出</source>
        <translation>Common output loops: one three-phase capacitor per loop, on one output</translation>
    </message>
    <message>
        <source>分补输出回路数：每回路 A、B、C 三相各一台单相电容器，占三路输出</source>
        <translation>Split output loops: one single-phase capacitor on each of phases A, B and C per loop, on three outputs</translation>
    </message>
    <message>
        <source>接在主机上的输出回路数</source>
        <translation>Output loops on the master unit</translation>
    </message>
    <message>
        <source>接在副机1上的输出回路数</source>
        <translation>Output loops on slave unit 1</translation>
    </message>
    <message>
        <source>接在副机2上的输出回路数</source>
        <translation>Output loops on slave unit 2</translation>
    </message>
    <message>
        <source>不可用：先按“查看详情”打开所选方案的方案图</source>
        <translation>Not available: open the picked scheme&apos;s sheet with View details first</translation>
    </message>
    <message>
        <source>共补在总容量中所占的份数（共补 : 分补）</source>
        <translation>The common group&apos;s share of the total (common : split)</translation>
    </message>
    <message>
        <source>分补在总容量中所占的份数（共补 : 分补）</source>
        <translation>The split group&apos;s share of the total (common : split)</translation>
    </message>
    <message>
        <source>共补总容量，单位 kvar</source>
        <translation>Common total, in kvar</translation>
    </message>
    <message>
        <source>三相分补总容量（三相之和），单位 kvar</source>
        <translation>Three-phase split total (all three phases), in kvar</translation>
    </message>
    <message>
        <source>方案总补偿容量，单位 kvar</source>
        <translation>The scheme&apos;s total compensation, in kvar</translation>
    </message>
    <message>
        <source>方案允许误差，单位 %：方案的总容量与补偿总容量相差不超过这个百分比</source>
        <translation>Allowed error, in %: a scheme&apos;s total differs from the required total by no more than this percentage</translation>
    </message>
    <message>
        <source>系统推荐时共补 C1 容量区间的下限，单位 kvar</source>
        <translation>Lower end of the common C1 range the system suggests from, in kvar</translation>
    </message>
    <message>
        <source>系统推荐时共补 C1 容量区间的上限，单位 kvar</source>
        <translation>Upper end of the common C1 range the system suggests from, in kvar</translation>
    </message>
    <message>
        <source>系统推荐时分补 C1 容量区间的下限，单位 kvar</source>
        <translation>Lower end of the split C1 range the system suggests from, in kvar</translation>
    </message>
    <message>
        <source>系统推荐时分补 C1 容量区间的上限，单位 kvar</source>
        <translation>Upper end of the split C1 range the system suggests from, in kvar</translation>
    </message>
    <message>
        <source>用户可以买到的电容器容量，单位 kvar</source>
        <translation>Capacitor sizes you can buy, in kvar</translation>
    </message>
    <message>
        <source>本方案搜索时使用的电容器容量，单位 kvar</source>
        <translation>Capacitor sizes the search uses for this scheme, in kvar</translation>
    </message>
    <message>
        <source>要加入可购买列表的电容器容量，单位 kvar</source>
        <translation>Capacitor size to add to the list you can buy, in kvar</translation>
    </message>
    <message>
        <source>把这个容量加入所选一组（共补或分补）的可购买列表</source>
        <translation>Adds this size to the chosen group&apos;s (common or split) list of sizes you can buy</translation>
    </message>
    <message>
        <source>不可用：先在步骤4选择“自定义列表”</source>
        <translation>Not available: choose Custom list in step 4 first</translation>
    </message>
    <message>
        <source>共补 C1 容量：编码为 1 的回路的电容器容量，单位 kvar</source>
        <translation>Common C1: the capacitor of a loop coded 1, in kvar</translation>
    </message>
    <message>
        <source>分补 C1 容量：编码为 1 的回路每相的电容器容量，单位 kvar</source>
        <translation>Split C1: the capacitor of each phase of a loop coded 1, in kvar</translation>
    </message>
    <message>
        <source>按步骤1–7的设置搜索方案，结果列在步骤9的“预选方案”中</source>
        <translation>Searches the schemes with the settings of steps 1–7 and lists them in step 9</translation>
    </message>
    <message>
        <source>生成的方案：总容量、误差、C1、编码和回路，按与补偿总容量之差排列</source>
        <translation>The generated schemes: total, error, C1, codings and loops, by their distance from the required total</translation>
    </message>
    <message>
        <source>没有方案：先在步骤8按“生成方案”</source>
        <translation>No schemes yet: press Generate in step 8 first</translation>
    </message>
    <message>
        <source>打开所选方案的方案图（方案详情）</source>
        <translation>Opens the picked scheme&apos;s sheet (scheme details)</translation>
    </message>
    <message>
        <source>不可用：先生成方案，再在“预选方案”中选一个</source>
        <translation>Not available: generate the schemes and pick one in the list first</translation>
    </message>
    <message>
        <source>把方案图保存为位图（.bmp）</source>
        <translation>Saves the scheme sheet as a bitmap (.bmp)</translation>
    </message>
    <message>
        <source>在默认打印机上打印方案图</source>
        <translation>Prints the scheme sheet on the default printer</translation>
    </message>
    <message>
        <source>下载方案</source>
        <translation>Download scheme</translation>
    </message>
    <message>
        <source>这一版本不提供下载：方案图在方案详情的“文件”菜单中导出（PDF、SVG、DXF、PNG）</source>
        <translation>This version offers no download: export the sheet from the File menu of the scheme details (PDF, SVG, DXF, PNG)</translation>
    </message>
    <message>
        <source>不可用：还没有画出方案图（先选型号，并使编码与回路相符）</source>
        <translation>Not available: no sheet is drawn yet (choose a model and codings and loops that fit together)</translation>
    </message>
    <message>
        <source>共补 C1 容量，单位 kvar：拖动时方案图随之重画</source>
        <translation>Common C1, in kvar: the sheet is drawn again as you drag</translation>
    </message>
    <message>
        <source>分补 C1 容量，单位 kvar：拖动时方案图随之重画</source>
        <translation>Split C1, in kvar: the sheet is drawn again as you drag</translation>
    </message>
    <message>
        <source>共补 C1 容量，单位 kvar</source>
        <translation>Common C1, in kvar</translation>
    </message>
    <message>
        <source>分补 C1 容量，单位 kvar</source>
        <translation>Split C1, in kvar</translation>
    </message>
    <message>
        <source>三相分补总容量，单位 kvar</source>
        <translation>Three-phase split total, in kvar</translation>
    </message>
    <message>
        <source>按当前的设置检查并画出方案图，设置不相符时说明原因</source>
        <translation>Checks the settings and draws the sheet; says why when the settings do not fit together</translation>
    </message>
</context>
<context>
    <name>Data</name>
    <message>
        <source>注意：受硬件的限制，该控制器总输出回路数不得大于%1，请慎重规划每只电容器的容量使其总输出路数在允许范围内。</source>
        <translation>Note: the hardware limits this controller to %1 output loops in total. Plan the capacitor capacities so that the outputs stay within this limit.</translation>
    </message>
    <message>
        <source>输出回路数不能为负（%1）</source>
        <translation>The number of outputs cannot be negative (%1)</translation>
    </message>
    <message>
        <source>输出回路数不能为负（%1）：%2</source>
        <translation>The number of outputs cannot be negative (%1): %2</translation>
    </message>
    <message>
        <source>不是可读的型号文件，未列入型号目录：%1</source>
        <translation>No readable model file, left out of the catalogue: %1</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>当前共补与分补回路设置下，总回路大于当前选择的仪表的总回路，请更改回路大小！</source>
        <translation>With the current common and split loops, the total exceeds the loops of the selected controller. Please change the loops.</translation>
    </message>
    <message>
        <source>共补回路与分补回路不能同时为0，请更改回路大小！</source>
        <translation>Common and split loops cannot both be 0. Please change the loops.</translation>
    </message>
    <message>
        <source>当前共补与分补回路设置下，与主副机总回路不相等，请更改回路大小！</source>
        <translation>With the current common and split loops, the total differs from the loops of the master and slave units. Please change the loops.</translation>
    </message>
    <message>
        <source>请在 步骤7 中，%1</source>
        <translation>Step 7: %1</translation>
    </message>
    <message>
        <source>请在 步骤3 中，方案允许误差为%1，最佳保持在20以内！是否继续该误差值操作？</source>
        <translation>Step 3: the allowed error is ±%1%; it is best kept within ±20%. Continue with this value?</translation>
    </message>
    <message>
        <source>请在 步骤1 中选择补偿器型号！</source>
        <translation>Step 1: please select a controller model.</translation>
    </message>
    <message>
        <source>请在 步骤2 中，选择了自定义容量，请输入共补容量！</source>
        <translation>Step 2: custom capacity is selected; please enter the common capacity.</translation>
    </message>
    <message>
        <source>请在 步骤2 中，选择了自定义容量，请输入分补容量！</source>
        <translation>Step 2: custom capacity is selected; please enter the split capacity.</translation>
    </message>
    <message>
        <source>请在 步骤2 中，选择了自定义容量，共补与分补容量不能同时为0！</source>
        <translation>Step 2: custom capacity is selected; common and split capacity cannot both be 0.</translation>
    </message>
    <message>
        <source>请在 步骤3 中，请输入补偿总容量！</source>
        <translation>Step 3: please enter the total compensation.</translation>
    </message>
    <message>
        <source>请在 步骤3 中，补偿总容量不能为0！</source>
        <translation>Step 3: the total compensation cannot be 0.</translation>
    </message>
    <message>
        <source>请在 步骤3 中，请输入方案允许误差！</source>
        <translation>Step 3: please enter the allowed error.</translation>
    </message>
    <message>
        <source>请在 步骤3 中，方案允许误差不能为0！</source>
        <translation>Step 3: the allowed error cannot be 0.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，请在左侧的可购买容量库中选择相应的容量，导入到右侧的设备备选容量库中，并点击保存按钮进行保存设置！</source>
        <translation>Step 4: select capacities in the purchasable list on the left, move them to the candidate list on the right, and click Save to keep the setting.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，请点击保存按钮进行保存设置！</source>
        <translation>Step 4: please click Save to keep the setting.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，未选择相应的共补电容器容量！</source>
        <translation>Step 4: no common capacitor capacity is selected.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，未选择相应的分补电容器容量！</source>
        <translation>Step 4: no split capacitor capacity is selected.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，请输入C1容量区间！</source>
        <translation>Step 4: please enter the C1 capacity range.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，分补C1容量最小值的输入框中，请不要输入过多的小数点！</source>
        <translation>Step 4: the split C1 minimum has too many decimal points.</translation>
    </message>
    <message>
        <source>分补C1容量最小值可以为带小数部分，但是小数部分必须为 33 或 67 ！</source>
        <translation>The split C1 minimum may have decimals, but they must be .33 or .67.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，分补C1容量最大值的输入框中，请不要输入过多的小数点！</source>
        <translation>Step 4: the split C1 maximum has too many decimal points.</translation>
    </message>
    <message>
        <source>分补C1容量最大值可以为带小数部分，但是小数部分必须为 33 或 67 ！</source>
        <translation>The split C1 maximum may have decimals, but they must be .33 or .67.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，C1容量区间的最大值和最小值都不能为0！</source>
        <translation>Step 4: neither the minimum nor the maximum of a C1 range may be 0.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，共补容量区间的最大值必须大于共补容量区间的最小值，请重新输入！</source>
        <translation>Step 4: the maximum of the common C1 range must be greater than its minimum. Please re-enter.</translation>
    </message>
    <message>
        <source>请在 步骤4 中，分补容量区间的最大值必须大于分补容量区间的最小值，请重新输入！</source>
        <translation>Step 4: the maximum of the split C1 range must be greater than its minimum. Please re-enter.</translation>
    </message>
    <message>
        <source>请在 步骤7 中，由于共补总容量大于0，所以共补回路不能为0，请更改回路大小！</source>
        <translation>Step 7: the common total is greater than 0, so the common loops cannot be 0. Please change the loops.</translation>
    </message>
    <message>
        <source>请在 步骤7 中，由于分补总容量大于0，所以分补回路不能为0，请更改回路大小！</source>
        <translation>Step 7: the split total is greater than 0, so the split loops cannot be 0. Please change the loops.</translation>
    </message>
    <message>
        <source>总容量:%1KVar  C1-共:%2KVar  分:%3KVar  编码-共:%4  分:%5  回路-共:%6  分:%7</source>
        <translation>Total:%1kvar  Common: C1 %2kvar, %4, %6 loops  Split: C1 %3kvar, %5, %7 loops</translation>
    </message>
    <message>
        <source>方案记录中的回路数不能为负数</source>
        <translation>The loop counts of a scheme record cannot be negative</translation>
    </message>
    <message>
        <source>方案记录使用 %1 路输出（共补回路 + 3 × 分补回路），超过型号 %2 的 %3 路输出</source>
        <translation>The scheme record uses %1 outputs (common loops + 3 × split loops), more than the %3 outputs of model %2</translation>
    </message>
    <message>
        <source>主机与副机的回路数须在 0 到 %1 之间</source>
        <translation>The loops of the master and slave units must be between 0 and %1</translation>
    </message>
    <message>
        <source>当前设置选择下，无合适方案！</source>
        <translation>No suitable scheme for the current settings.</translation>
    </message>
    <message>
        <source>请选择该下拉框列表中的方案名称，再点击相应的按钮进行查看等操作！</source>
        <translation>Select a scheme in this list, then click a button below to view, save or print it.</translation>
    </message>
    <message>
        <source>共补电容器容量库（gc）</source>
        <translation>Common capacitor library (gc)</translation>
    </message>
    <message>
        <source>分补电容器容量库（fc）</source>
        <translation>Split capacitor library (fc)</translation>
    </message>
    <message>
        <source>%1
%2未载入，本次运行不使用也不改写这个文件。</source>
        <translation>%1
%2 was not loaded; this session neither uses nor overwrites the file.</translation>
    </message>
    <message>
        <source>%1
%2不存在，可购买列表中暂无这些容量；添加容量后保存时将新建这个文件。</source>
        <translation>%1
%2 does not exist, so the purchasable list has none of its capacities yet; saving after adding a capacity creates the file.</translation>
    </message>
    <message>
        <source>要添加的自定义容量不能为空！</source>
        <translation>Please enter the custom capacity to add.</translation>
    </message>
    <message>
        <source>请不要输入过多的小数点！</source>
        <translation>Please do not enter more than one decimal point.</translation>
    </message>
    <message>
        <source>分补C1容量可以为带小数部分，但是小数部分必须为 33 或 67 ！</source>
        <translation>A split C1 capacity may have decimals, but they must be .33 or .67.</translation>
    </message>
    <message>
        <source>请选择补偿器型号</source>
        <translation>Select a controller model</translation>
    </message>
    <message>
        <source>共补-%1</source>
        <translation>Common-%1</translation>
    </message>
    <message>
        <source>分补-%1</source>
        <translation>Split-%1</translation>
    </message>
</context>
<context>
    <name>Engineering</name>
    <message>
        <source>请给出有功功率、视在功率、或电压与电流三者之一</source>
        <translation>Give one of the three: active power, apparent power, or voltage and current</translation>
    </message>
    <message>
        <source>补偿前功率因数</source>
        <translation>Power factor before compensation</translation>
    </message>
    <message>
        <source>目标功率因数</source>
        <translation>Target power factor</translation>
    </message>
    <message>
        <source>已装补偿容量</source>
        <translation>Installed compensation</translation>
    </message>
    <message>
        <source>有功功率</source>
        <translation>Active power</translation>
    </message>
    <message>
        <source>视在功率</source>
        <translation>Apparent power</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>由电压与电流得出的视在功率</source>
        <translation>Apparent power from voltage and current</translation>
    </message>
    <message>
        <source>由视在功率与功率因数得出的有功功率</source>
        <translation>Active power from apparent power and power factor</translation>
    </message>
    <message>
        <source>现场条件</source>
        <translation>Site conditions</translation>
    </message>
    <message>
        <source>电网：%1 V，%2 Hz；电容器额定：%3 V，%4 Hz</source>
        <translation>Grid: %1 V, %2 Hz; capacitor rating: %3 V, %4 Hz</translation>
    </message>
    <message>
        <source>电抗率：%1%，调谐次数 %2，调谐频率 %3 Hz</source>
        <translation>Detuning factor: %1%, tuning order %2, tuning frequency %3 Hz</translation>
    </message>
    <message>
        <source>电抗率：无电抗器</source>
        <translation>Detuning factor: no reactor</translation>
    </message>
    <message>
        <source>电容器端电压：%1 V；实际容量为额定容量的 %2%</source>
        <translation>Capacitor terminal voltage: %1 V; actual capacity is %2% of rated</translation>
    </message>
    <message>
        <source>电流互感器变比：%1</source>
        <translation>CT ratio: %1</translation>
    </message>
    <message>
        <source>电流互感器变比：未给出（不计算 C/k）</source>
        <translation>CT ratio: not given (no C/k calculated)</translation>
    </message>
    <message>
        <source>电容器端电压 %1 V 超过额定电压的 1.1 倍（%2 V），请选用额定电压更高的电容器</source>
        <translation>Capacitor terminal voltage %1 V exceeds 1.1 × the rated voltage (%2 V); choose capacitors with a higher rated voltage</translation>
    </message>
    <message>
        <source>分补（单相，相对中性线）</source>
        <translation>Split compensation (single-phase, phase to neutral)</translation>
    </message>
    <message>
        <source>共补（三相）</source>
        <translation>Common compensation (three-phase)</translation>
    </message>
    <message>
        <source>输出编码 %1，%2 路（每相）</source>
        <translation>Output coding %1, %2 loops (per phase)</translation>
    </message>
    <message>
        <source>输出编码 %1，%2 路</source>
        <translation>Output coding %1, %2 loops</translation>
    </message>
    <message>
        <source>C1 容量 %1 kvar，实际 %2 kvar，电流 %3 A；C/k %4</source>
        <translation>C1 capacity %1 kvar, actual %2 kvar, current %3 A; C/k %4</translation>
    </message>
    <message>
        <source>投切级数 %1（%2 倍 C1，每相），分辨率 %3</source>
        <translation>Switching levels %1 (C1 × %2, per phase), resolution %3</translation>
    </message>
    <message>
        <source>投切级数 %1（%2 倍 C1），分辨率 %3</source>
        <translation>Switching levels %1 (C1 × %2), resolution %3</translation>
    </message>
    <message>
        <source>合计 %1 kvar，实际 %2 kvar（三相）</source>
        <translation>Total %1 kvar, actual %2 kvar (three phases)</translation>
    </message>
    <message>
        <source>合计 %1 kvar，实际 %2 kvar</source>
        <translation>Total %1 kvar, actual %2 kvar</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>系数</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>额定容量(kvar)</source>
        <translation>Rated (kvar)</translation>
    </message>
    <message>
        <source>实际容量(kvar)</source>
        <translation>Actual (kvar)</translation>
    </message>
    <message>
        <source>电流(A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>设计电流(A)</source>
        <translation>Design current (A)</translation>
    </message>
    <message>
        <source>熔断器(A)</source>
        <translation>Fuse (A)</translation>
    </message>
    <message>
        <source>超出 630</source>
        <translation>Over 630</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>总容量 %1 kvar，实际 %2 kvar；总电流 %3 A</source>
        <translation>Total capacity %1 kvar, actual %2 kvar; total current %3 A</translation>
    </message>
    <message>
        <source>材料清单</source>
        <translation>Bill of materials</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>【%1】</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>警告：%1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>电容器</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>投切开关</source>
        <translation>Switching device</translation>
    </message>
    <message>
        <source>熔断器</source>
        <translation>Fuse</translation>
    </message>
    <message>
        <source>单相</source>
        <translation>Single-phase</translation>
    </message>
    <message>
        <source>三相</source>
        <translation>Three-phase</translation>
    </message>
    <message>
        <source>无效数值</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>电网电压</source>
        <translation>Grid voltage</translation>
    </message>
    <message>
        <source>电网频率</source>
        <translation>Grid frequency</translation>
    </message>
    <message>
        <source>电容器额定电压</source>
        <translation>Capacitor rated voltage</translation>
    </message>
    <message>
        <source>电容器额定频率</source>
        <translation>Capacitor rated frequency</translation>
    </message>
    <message>
        <source>电流互感器变比</source>
        <translation>Current transformer ratio</translation>
    </message>
    <message>
        <source>%1须在 %2 至 %3 之间（给出 %4）</source>
        <translation>%1 must be between %2 and %3 (given: %4)</translation>
    </message>
    <message>
        <source>电抗率</source>
        <translation>Detuning factor</translation>
    </message>
    <message>
        <source>%1须为 0（无电抗器）或在 %2 至 %3 之间（给出 %4）</source>
        <translation>%1 must be 0 (no reactor) or between %2 and %3 (given: %4)</translation>
    </message>
    <message>
        <source>电流互感器一次电流</source>
        <translation>Current transformer primary current</translation>
    </message>
    <message>
        <source>电流互感器二次电流</source>
        <translation>Current transformer secondary current</translation>
    </message>
    <message>
        <source>C1 容量</source>
        <translation>C1 capacity</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>功率因数考核标准须为 0.90、0.85 或 0.80（给出 %1）</source>
        <translation>The power factor standard must be 0.90, 0.85 or 0.80 (given: %1)</translation>
    </message>
    <message>
        <source>无功电量</source>
        <translation>Reactive energy</translation>
    </message>
    <message>
        <source>反向无功电量</source>
        <translation>Exported reactive energy</translation>
    </message>
    <message>
        <source>电费</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>补偿装置价格</source>
        <translation>Bank price</translation>
    </message>
    <message>
        <source>有功电量</source>
        <translation>Active energy</translation>
    </message>
    <message>
        <source>运行小时</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>电缆(mm²)</source>
        <translation>Cable (mm²)</translation>
    </message>
    <message>
        <source>超出 300，并联</source>
        <translation>Above 300, parallel</translation>
    </message>
    <message>
        <source>变压器</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>变压器 %1 kVA，短路阻抗 %2%；%3</source>
        <translation>Transformer %1 kVA, short-circuit voltage %2%; %3</translation>
    </message>
    <message>
        <source>电网短路容量 %1 MVA</source>
        <translation>network short-circuit power %1 MVA</translation>
    </message>
    <message>
        <source>电网短路容量未给出（按无穷大电网）</source>
        <translation>network short-circuit power not given (infinite network)</translation>
    </message>
    <message>
        <source>补偿处短路容量 Ssc：%1 kVA</source>
        <translation>Short-circuit power at the bank Ssc: %1 kVA</translation>
    </message>
    <message>
        <source>变压器自身无功（空载电流 %1%）：%2 kvar，宜在变压器侧固定补偿</source>
        <translation>Transformer&apos;s own reactive power (no-load current %1%): %2 kvar, best compensated by a fixed capacitor at the transformer</translation>
    </message>
    <message>
        <source>谐振校验</source>
        <translation>Resonance check</translation>
    </message>
    <message>
        <source>谐振次数 h = √(Ssc / Qc)；5、7、11、13 次谐波 ±10% 以内为谐振危险</source>
        <translation>Resonance order h = √(Ssc / Qc); within ±10% of the 5th, 7th, 11th or 13th harmonic is a resonance risk</translation>
    </message>
    <message>
        <source>投入 %1 kvar 时谐振次数 %3，接近 %5 次谐波</source>
        <translation>With %1 kvar switched in, the resonance order is %3, near harmonic %5</translation>
    </message>
    <message>
        <source>投入 %1 至 %2 kvar 时谐振次数 %3 至 %4，接近 %5 次谐波</source>
        <translation>With %1 to %2 kvar switched in, the resonance order is %3 to %4, near harmonic %5</translation>
    </message>
    <message>
        <source>已装电抗器（调谐次数 %1）：电容器组在调谐次数以上呈感性，其上的谐波不会与之谐振</source>
        <translation>Detuning reactor fitted (tuning order %1): the bank is inductive above its tuning order, so no harmonic above it resonates</translation>
    </message>
    <message>
        <source>建议加装串联电抗器：电抗率 7%（调谐次数 3.78）或 5.67%（4.2），使调谐次数低于 4.3；有 3 次谐波时用 14%</source>
        <translation>A detuning reactor is recommended: 7% (tuning order 3.78) or 5.67% (4.2), to tune below 4.3; 14% where 3rd harmonics are present</translation>
    </message>
    <message>
        <source>各级均不接近特征谐波</source>
        <translation>No level is near a characteristic harmonic</translation>
    </message>
    <message>
        <source>投入容量(kvar)</source>
        <translation>Switched in (kvar)</translation>
    </message>
    <message>
        <source>谐振次数</source>
        <translation>Resonance order</translation>
    </message>
    <message>
        <source>谐振频率(Hz)</source>
        <translation>Resonance frequency (Hz)</translation>
    </message>
    <message>
        <source>接近谐波</source>
        <translation>Near harmonic</translation>
    </message>
    <message>
        <source>%1 次（危险）</source>
        <translation>%1 (risk)</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>共 %1 级，下表列出最小、最大与危险的各级</source>
        <translation>%1 levels in all; the table lists the smallest, the largest and those at risk</translation>
    </message>
    <message>
        <source>铜芯电缆 %1 mm²</source>
        <translation>Copper cable %1 mm²</translation>
    </message>
    <message>
        <source>铜芯电缆（超出 300 mm²，须并联）</source>
        <translation>Copper cable (above 300 mm², in parallel)</translation>
    </message>
    <message>
        <source>月平均功率因数</source>
        <translation>Monthly power factor</translation>
    </message>
    <message>
        <source>变压器容量</source>
        <translation>Transformer rating</translation>
    </message>
    <message>
        <source>变压器短路阻抗</source>
        <translation>Transformer short-circuit voltage</translation>
    </message>
    <message>
        <source>变压器空载电流</source>
        <translation>Transformer no-load current</translation>
    </message>
    <message>
        <source>电网短路容量</source>
        <translation>Network short-circuit power</translation>
    </message>
    <message>
        <source>第 %1 行：引号的用法不合 CSV 格式，无法读取</source>
        <translation>line %1: quotes used in a way CSV does not allow; the file cannot be read</translation>
    </message>
    <message>
        <source>第 %1 行：第 %2 列“%3”与第 %4 列“%5”是同一列</source>
        <translation>line %1: column %2 “%3” and column %4 “%5” are the same column</translation>
    </message>
    <message>
        <source>“%1”（%2）</source>
        <translation>“%2” (%1)</translation>
    </message>
    <message>
        <source>第 %1 行“%2”列：%3</source>
        <translation>line %1, column “%2”: %3</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列：“%3”不在任何列名之下</source>
        <translation>line %1, column %2: “%3” stands under no column name</translation>
    </message>
    <message>
        <source>月份为空</source>
        <translation>the month is empty</translation>
    </message>
    <message>
        <source>没有数值</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>“%1”不是数值</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>没有表头行：文件中没有内容</source>
        <translation>no header line: the file holds nothing</translation>
    </message>
    <message>
        <source>没有月份：表头之后没有数据行</source>
        <translation>no months: no rows follow the header</translation>
    </message>
    <message>
        <source>第 %1 行：账单最多 %2 个月</source>
        <translation>line %1: the bills hold at most %2 months</translation>
    </message>
    <message>
        <source>月份“%1”没有运行小时：文件中没有给出，也没有给出各月共用的运行小时</source>
        <translation>month “%1” has no operating hours: the file gives none, and no hours for all months are given</translation>
    </message>
    <message>
        <source>功率因数考核</source>
        <translation>Power factor standard</translation>
    </message>
    <message>
        <source>考核标准 %1，目标功率因数 %2</source>
        <translation>Standard %1, target power factor %2</translation>
    </message>
    <message>
        <source>各月电费</source>
        <translation>Monthly bills</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>有功电量(kWh)</source>
        <translation>Active (kWh)</translation>
    </message>
    <message>
        <source>无功电量(kvarh)</source>
        <translation>Reactive (kvarh)</translation>
    </message>
    <message>
        <source>运行小时(h)</source>
        <translation>Hours (h)</translation>
    </message>
    <message>
        <source>功率因数</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>调整(%)</source>
        <translation>Adjustment (%)</translation>
    </message>
    <message>
        <source>调整(元)</source>
        <translation>Adjustment (yuan)</translation>
    </message>
    <message>
        <source>补偿后功率因数</source>
        <translation>PF after</translation>
    </message>
    <message>
        <source>节省(元)</source>
        <translation>Saving (yuan)</translation>
    </message>
    <message>
        <source>补偿容量</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>电费所需补偿容量 %1 kvar：固定 %2 kvar，投切 %3 kvar</source>
        <translation>Compensation the bills need: %1 kvar, fixed %2 kvar, switched %3 kvar</translation>
    </message>
    <message>
        <source>补偿后按电费所需容量 %1 kvar 计算</source>
        <translation>After compensation: the compensation the bills need, %1 kvar</translation>
    </message>
    <message>
        <source>补偿后按给出的容量 %1 kvar 计算</source>
        <translation>After compensation: the given bank of %1 kvar</translation>
    </message>
    <message>
        <source>补偿后按方案的实际容量 %1 kvar 计算</source>
        <translation>After compensation: the scheme&apos;s actual capacity of %1 kvar</translation>
    </message>
    <message>
        <source>节省与回收</source>
        <translation>Saving and payback</translation>
    </message>
    <message>
        <source>年节省电费 %1 元（由 %2 个月的账单折算为 12 个月）</source>
        <translation>Yearly saving %1 yuan (scaled to 12 months from the bills of %2 months)</translation>
    </message>
    <message>
        <source>年节省电费 %1 元</source>
        <translation>Yearly saving %1 yuan</translation>
    </message>
    <message>
        <source>未给出补偿装置价格，不计算回收期</source>
        <translation>No bank price given: no payback calculated</translation>
    </message>
    <message>
        <source>补偿装置价格 %1 元，回收期 %2 个月</source>
        <translation>Bank price %1 yuan, payback %2 months</translation>
    </message>
    <message>
        <source>补偿装置价格 %1 元；补偿后不节省电费，无法回收</source>
        <translation>Bank price %1 yuan; the bank saves nothing, so it is never paid back</translation>
    </message>
    <message>
        <source>补偿前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>补偿后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>标准 %1</source>
        <translation>Standard %1</translation>
    </message>
    <message>
        <source>表中第 %1 行“%2”列：%3</source>
        <translation>row %1 of the table, column “%2”: %3</translation>
    </message>
    <message>
        <source>反向无功电量(kvarh)</source>
        <translation>Exported (kvarh)</translation>
    </message>
    <message>
        <source>电费(元)</source>
        <translation>Fee (yuan)</translation>
    </message>
    <message>
        <source>表中第 %1 行：账单最多 %2 个月</source>
        <translation>row %1 of the table: the bills hold at most %2 months</translation>
    </message>
    <message>
        <source>粘贴后表中有 %1 行，账单最多 %2 个月</source>
        <translation>the paste would make %1 rows; the bills hold at most %2 months</translation>
    </message>
    <message>
        <source>粘贴的第 %1 行有 %2 个单元格，从“%3”列起表中只有 %4 列</source>
        <translation>line %1 of the paste has %2 cells; from column “%3” on the table has only %4</translation>
    </message>
    <message>
        <source>“%1”不是月份（可写作 2026-01、2026年1月 或 Jan 2026）</source>
        <translation>“%1” is not a month (write it as 2026-01, 2026年1月 or Jan 2026)</translation>
    </message>
    <message>
        <source>“%1”不是月份：日期须为某月的第一日或最后一日</source>
        <translation>“%1” is not a month: a date must be the first or the last day of a month</translation>
    </message>
    <message>
        <source>“%1”的日与月次序不明：可读作 %2 月或 %3 月；请写作 2026-01 或 2026年1月</source>
        <translation>“%1” does not say whether the day or the month comes first: it reads as month %2 or month %3; write it as 2026-01 or Jan 2026</translation>
    </message>
    <message>
        <source>“%1”与“%2”是同一个月</source>
        <translation>“%1” and “%2” are the same month</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列“%3”：单位“%4”不是 %5</source>
        <translation>line %1, column %2 “%3”: the unit “%4” is not %5</translation>
    </message>
    <message>
        <source>第 %1 行：缺少列 %2（列名为 month、kwh、kvarh、kvarh_export、fee_yuan、hours，或 月份、有功电量、无功电量、反向无功电量、电费、运行小时，可带单位）</source>
        <translation>line %1: missing column %2 (the columns are month, kwh, kvarh, kvarh_export, fee_yuan, hours, or 月份, 有功电量, 无功电量, 反向无功电量, 电费, 运行小时, with or without a unit)</translation>
    </message>
    <message>
        <source>第 %1 行的列 %2 不是账单的列，未读入</source>
        <translation>the columns %2 of line %1 are not columns of the bills and were not read</translation>
    </message>
    <message>
        <source>第 %1 行“%2”不是月份，未读入</source>
        <translation>line %1 “%2” is not a month and was not read</translation>
    </message>
    <message>
        <source>%1；其“%2”列 %3 与各月的平均值 %4 不符</source>
        <translation>%1; its column “%2” (%3) does not agree with the months&apos; average %4</translation>
    </message>
    <message>
        <source>%1；其“%2”列 %3 与各月之和 %4 不符</source>
        <translation>%1; its column “%2” (%3) does not agree with the months&apos; sum %4</translation>
    </message>
    <message>
        <source>%1；其各列与各月的平均值相符</source>
        <translation>%1; its columns agree with the months&apos; averages</translation>
    </message>
    <message>
        <source>%1；其各列与各月之和相符</source>
        <translation>%1; its columns agree with the months&apos; sums</translation>
    </message>
    <message>
        <source>第 %1 行与第 %2 行：%3</source>
        <translation>lines %1 and %2: %3</translation>
    </message>
    <message>
        <source>第 %1 行的“%2”与第 %3 行的“%4”：一个写了年份，一个没有</source>
        <translation>“%2” on line %1 and “%4” on line %3: one names its year, the other does not</translation>
    </message>
    <message>
        <source>各月不是按时间先后排列的（第 %1 行“%2”在第 %3 行“%4”之后），已按时间排序</source>
        <translation>the months were not in time order (“%2” on line %1 follows “%4” on line %3) and were sorted</translation>
    </message>
    <message>
        <source>文件不是文本：其中有 NUL 字节（可读 UTF-8、GB18030 或带字节顺序标记的 UTF-16 文本，如电子表格另存的 CSV 或 Unicode 文本）</source>
        <translation>the file is not text: it holds NUL bytes (UTF-8, GB18030 or UTF-16 with its byte-order mark are read, as a spreadsheet saves CSV or Unicode text)</translation>
    </message>
    <message>
        <source>第 %1 个月与第 %2 个月：%3</source>
        <translation>months %1 and %2: %3</translation>
    </message>
    <message>
        <source>第 %1 个月：%2</source>
        <translation>month %1: %2</translation>
    </message>
    <message>
        <source>表中第 %1 行与第 %2 行：%3</source>
        <translation>rows %1 and %2 of the table: %3</translation>
    </message>
    <message>
        <source>所购电容器铭牌容量 %1 kvar，在现场的实际容量 %2 kvar</source>
        <translation>Capacitors bought: %1 kvar nameplate, %2 kvar actual at the site</translation>
    </message>
    <message>
        <source>补偿容量不足：实际容量 %1 kvar，电费所需 %2 kvar，尚缺 %3 kvar</source>
        <translation>Bank too small: %1 kvar actual, the bills need %2 kvar, %3 kvar short</translation>
    </message>
    <message>
        <source>价格按所购电容器的铭牌容量 %1 kvar 计</source>
        <translation>Priced by the nameplate of the capacitors bought: %1 kvar</translation>
    </message>
    <message>
        <source>电流互感器：%1，变比 %2</source>
        <translation>CT: %1, ratio %2</translation>
    </message>
    <message>
        <source>电费所需补偿容量</source>
        <translation>The compensation the bills need</translation>
    </message>
    <message>
        <source>%1 %4 超出 %2 至 %3 的范围：请检查各月的电量与运行小时</source>
        <translation>%1 of %4 is beyond %2 to %3: check the months&apos; energies and operating hours</translation>
    </message>
    <message>
        <source>有 %1 个字符，一个单元格至多 %2 个</source>
        <translation>%1 characters; a cell holds at most %2</translation>
    </message>
    <message>
        <source>粘贴的第 %1 行第 %2 个单元格%3</source>
        <translation>line %1 of the paste, cell %2: %3</translation>
    </message>
    <message>
        <source>补偿容量不足：实际容量 %1 kvar，负荷所需 %2 kvar，尚缺 %3 kvar</source>
        <translation>Compensation falls short: actual capacity %1 kvar, the load needs %2 kvar, %3 kvar missing</translation>
    </message>
    <message>
        <source>%1 %2 kvar</source>
        <translation>%1 %2 kvar</translation>
    </message>
    <message>
        <source>台</source>
        <translation>pc.</translation>
    </message>
    <message>
        <source>只</source>
        <translation>pc.</translation>
    </message>
    <message>
        <source>无功补偿控制器</source>
        <translation>Power factor controller</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Master unit</translation>
    </message>
    <message>
        <source>控制器从机</source>
        <translation>Controller slave unit</translation>
    </message>
    <message>
        <source>各台所带回路：%1</source>
        <translation>Loops per unit: %1</translation>
    </message>
    <message>
        <source>分补，接于相与中性线之间</source>
        <translation>Split group, between phase and neutral</translation>
    </message>
    <message>
        <source>%1 %2 V %3 Hz</source>
        <translation>%1 %2 V %3 Hz</translation>
    </message>
    <message>
        <source>串联电抗器</source>
        <translation>Detuning reactor</translation>
    </message>
    <message>
        <source>%1，电抗率 %2%，配 %3 V 电容器</source>
        <translation>%1, p = %2%, for %3 V capacitors</translation>
    </message>
    <message>
        <source>现场电抗器容量约 %1 kvar</source>
        <translation>Reactor about %1 kvar at the site</translation>
    </message>
    <message>
        <source>%1，额定电流不小于 %2 A</source>
        <translation>%1, rated current at least %2 A</translation>
    </message>
    <message>
        <source>gG %1 A</source>
        <translation>gG %1 A</translation>
    </message>
    <message>
        <source>gG，超出 630 A，须另选</source>
        <translation>gG, beyond 630 A, to be chosen separately</translation>
    </message>
    <message>
        <source>单相每步一只</source>
        <translation>One per single-phase step</translation>
    </message>
    <message>
        <source>三相每步每相一只</source>
        <translation>One per line of each three-phase step</translation>
    </message>
    <message>
        <source>铜芯电缆</source>
        <translation>Copper cable</translation>
    </message>
    <message>
        <source>%1 %2 mm²，载流量 %3 A</source>
        <translation>%1 %2 mm², capacity %3 A</translation>
    </message>
    <message>
        <source>%1，超出 300 mm²，须并联</source>
        <translation>%1, beyond 300 mm², in parallel</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>%1 路，长度按现场</source>
        <translation>%1 runs, length as on site</translation>
    </message>
    <message>
        <source>电流互感器</source>
        <translation>Current transformer</translation>
    </message>
    <message>
        <source>变比 %1</source>
        <translation>Ratio %1</translation>
    </message>
    <message>
        <source>控制器测量用</source>
        <translation>For the controller&apos;s measurement</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>型号规格</source>
        <translation>Type/rating</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Corvana %1
无功补偿电容器组的设计工具

许可证：GPL-3.0-or-later（GNU 通用公共许可证第 3 版或更新版本），随程序附有 LICENSE。

使用的库及其许可证：
Qt 6 — LGPL-3.0
libcsv — LGPL-2.1-or-later
dxflib — GPL-2.0-or-later
libxlsxwriter — BSD-2-Clause，含 minizip（zlib 许可证）、tmpfileplus（MPL-2.0）、md5（公有领域）
zlib — zlib 许可证
nlohmann/json — MIT</source>
        <translation>Corvana %1
Design of reactive-power compensation capacitor banks

Licence: GPL-3.0-or-later (GNU General Public License version 3 or any later version); the program comes with its LICENSE.

Libraries used and their licences:
Qt 6 — LGPL-3.0
libcsv — LGPL-2.1-or-later
dxflib — GPL-2.0-or-later
libxlsxwriter — BSD-2-Clause, with minizip (zlib licence), tmpfileplus (MPL-2.0), md5 (public domain)
zlib — zlib licence
nlohmann/json — MIT</translation>
    </message>
    <message>
        <source>关于 Corvana</source>
        <translation>About Corvana</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>关于 Corvana</source>
        <translation>About Corvana</translation>
    </message>
</context>
<context>
    <name>PrintDialogs</name>
    <message>
        <source>打印方案图</source>
        <translation>Print scheme sheet</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>工程信息</source>
        <translation>Project information</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>负荷</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>有功功率 P</source>
        <translation>Active power P</translation>
    </message>
    <message>
        <source>视在功率 S</source>
        <translation>Apparent power S</translation>
    </message>
    <message>
        <source>无功功率 Q</source>
        <translation>Reactive power Q</translation>
    </message>
    <message>
        <source>补偿前功率因数 cos φ1</source>
        <translation>Initial power factor cos φ1</translation>
    </message>
    <message>
        <source>目标功率因数 cos φ2</source>
        <translation>Target power factor cos φ2</translation>
    </message>
    <message>
        <source>所需补偿容量 Qc</source>
        <translation>Required compensation Qc</translation>
    </message>
    <message>
        <source>取整补偿容量</source>
        <translation>Rounded bank</translation>
    </message>
    <message>
        <source>已装补偿容量</source>
        <translation>Installed compensation</translation>
    </message>
    <message>
        <source>补偿后功率因数</source>
        <translation>Power factor after compensation</translation>
    </message>
    <message>
        <source>补偿后电流</source>
        <translation>Current after compensation</translation>
    </message>
    <message>
        <source>负荷与补偿容量</source>
        <translation>Load and required compensation</translation>
    </message>
    <message>
        <source>没有型号“%1”</source>
        <translation>no model &quot;%1&quot;</translation>
    </message>
    <message>
        <source>方案参数</source>
        <translation>Scheme parameters</translation>
    </message>
    <message>
        <source>主机 %1 路，副机1 %2 路，副机2 %3 路</source>
        <translation>Master %1 loops, slave 1 %2 loops, slave 2 %3 loops</translation>
    </message>
    <message>
        <source>工程名称</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>建设单位</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>工程地点</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>图号</source>
        <translation>Drawing No.</translation>
    </message>
    <message>
        <source>设计</source>
        <translation>Designed</translation>
    </message>
    <message>
        <source>校核</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>审定</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>版次</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>设计计算书</source>
        <translation>Design Book</translation>
    </message>
    <message>
        <source>电费分析</source>
        <translation>Electricity bills</translation>
    </message>
    <message>
        <source>补偿方案</source>
        <translation>Compensation scheme</translation>
    </message>
    <message>
        <source>变压器与谐振校验</source>
        <translation>Transformer and resonance check</translation>
    </message>
    <message>
        <source>节省与回收</source>
        <translation>Savings and payback</translation>
    </message>
    <message>
        <source>材料清单</source>
        <translation>Bill of materials</translation>
    </message>
    <message>
        <source>方案图</source>
        <translation>Scheme sheet</translation>
    </message>
    <message>
        <source>应为%1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>数值超出范围</source>
        <translation>value out of range</translation>
    </message>
    <message>
        <source>缺少此项</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>true 或 false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>数组</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>方案记录文本</source>
        <translation>a scheme record text</translation>
    </message>
    <message>
        <source>须给出 p_kw、s_kva 或 current_a 中的一项</source>
        <translation>give exactly one of p_kw, s_kva or current_a</translation>
    </message>
    <message>
        <source>price_per_kvar 与 price_yuan 只能给出一项</source>
        <translation>give price_per_kvar or price_yuan, not both</translation>
    </message>
    <message>
        <source>至多 %1 个月</source>
        <translation>at most %1 months</translation>
    </message>
    <message>
        <source>应为“一次/二次”，如 500/5</source>
        <translation>expected &quot;PRIMARY/SECONDARY&quot;, e.g. 500/5</translation>
    </message>
    <message>
        <source>应为 [主机, 副机1, 副机2] 三个回路数</source>
        <translation>expected three loop counts [master, slave 1, slave 2]</translation>
    </message>
    <message>
        <source>应为 0 至 32767 的整数</source>
        <translation>expected a whole number from 0 to 32767</translation>
    </message>
    <message>
        <source>应为 default、custom 或 totals</source>
        <translation>expected default, custom or totals</translation>
    </message>
    <message>
        <source>应为 common 或 split</source>
        <translation>expected common or split</translation>
    </message>
    <message>
        <source>应为方案列表中的序号（0 至 %1）</source>
        <translation>expected a position in the scheme list (0 to %1)</translation>
    </message>
    <message>
        <source>不是 JSON 文件（第 %1 字节处出错）</source>
        <translation>not a JSON file (error at byte %1)</translation>
    </message>
    <message>
        <source>不是 Corvana 工程文件（应为 JSON 对象）</source>
        <translation>not a Corvana project file (expected a JSON object)</translation>
    </message>
    <message>
        <source>不是 Corvana 工程文件（format 应为 &quot;%1&quot;）</source>
        <translation>not a Corvana project file (format must be &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>应为正整数</source>
        <translation>expected a positive whole number</translation>
    </message>
    <message>
        <source>此文件由较新版本的 Corvana 写成（版本 %1），本程序只能读取版本 %2</source>
        <translation>this file was written by a newer Corvana (version %1); this program reads version %2</translation>
    </message>
    <message>
        <source>图名</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>第 %1 页 共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>章节</source>
        <translation>Chapter</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Corvana 工程 (*.cvproj)</source>
        <translation>Corvana project (*.cvproj)</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>打开工程…</source>
        <translation>Open project…</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>工程另存为…</source>
        <translation>Save project as…</translation>
    </message>
    <message>
        <source>工程信息…</source>
        <translation>Project information…</translation>
    </message>
    <message>
        <source>导出设计书 PDF…</source>
        <translation>Export design book PDF…</translation>
    </message>
    <message>
        <source>未命名工程</source>
        <translation>Untitled project</translation>
    </message>
    <message>
        <source>工程“%1”有未保存的更改。是否保存？</source>
        <translation>The project &quot;%1&quot; has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source> 设计书</source>
        <translation> design book</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>不是 JSON 文件（数值超出范围）</source>
        <translation>not a JSON file (a number out of range)</translation>
    </message>
    <message>
        <source>工作表“%1”第 %2 行第 %3 列的文本超过 Excel 单元格的上限 32767 个字符</source>
        <translation>the text in row %2, column %3 of sheet “%1” is longer than the 32767 characters an Excel cell holds</translation>
    </message>
    <message>
        <source>工作表“%1”超过 Excel 工作表的上限（1048576 行、16384 列）</source>
        <translation>sheet “%1” is larger than an Excel worksheet (1048576 rows, 16384 columns)</translation>
    </message>
    <message>
        <source>工作表“%1”未能写成（libxlsxwriter：%2）</source>
        <translation>sheet “%1” could not be written (libxlsxwriter: %2)</translation>
    </message>
    <message>
        <source>字段应为数值</source>
        <translation>its fields must be numbers</translation>
    </message>
    <message>
        <source>应有 7 个以“|”分隔的字段</source>
        <translation>it must have 7 fields separated by “|”</translation>
    </message>
    <message>
        <source>数值超出 -32768 至 32767</source>
        <translation>a number is outside -32768 to 32767</translation>
    </message>
    <message>
        <source>不是有效的方案记录（%1）</source>
        <translation>not a valid scheme record (%1)</translation>
    </message>
    <message>
        <source>至多 %1 个字符（此处 %2 个）</source>
        <translation>at most %1 characters (here %2)</translation>
    </message>
    <message>
        <source>%1（第 %2 行第 %3 列）</source>
        <translation>%1 (line %2, column %3)</translation>
    </message>
    <message>
        <source>嵌套超过 %1 层</source>
        <translation>nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>对象的键超过 %1 个</source>
        <translation>an object with more than %1 keys</translation>
    </message>
    <message>
        <source>工程将超过工程文件的上限 %1 字节（4 MiB），未保存，原文件未改动</source>
        <translation>the project would be larger than the %1 bytes (4 MiB) a project file may hold; not saved, the old file is unchanged</translation>
    </message>
    <message>
        <source>%1；工程未保存，原文件未改动</source>
        <translation>%1; the project was not saved, the old file is unchanged</translation>
    </message>
    <message>
        <source>至多 %1 个字符，与设计书图框中的格子相称</source>
        <translation>At most %1 characters, what its cell in the design book’s title block holds</translation>
    </message>
    <message>
        <source>工程文件“%1”在打开后已被修改（其他窗口或程序保存过）。覆盖将丢失那些修改。仍要覆盖吗？</source>
        <translation>The project file “%1” has changed since it was opened (another window or program saved it). Overwriting it loses those changes. Overwrite it anyway?</translation>
    </message>
    <message>
        <source>方案列表至多 %1 个方案（此处 %2 个）</source>
        <translation>a scheme list holds at most %1 schemes (this one %2)</translation>
    </message>
    <message>
        <source>JSON 值超过 %1 个</source>
        <translation>more than %1 JSON values</translation>
    </message>
    <message>
        <source>%1 kvar</source>
        <translation>%1 kvar</translation>
    </message>
    <message>
        <source>%1-01</source>
        <translation>Jan %1</translation>
    </message>
    <message>
        <source>%1-02</source>
        <translation>Feb %1</translation>
    </message>
    <message>
        <source>%1-03</source>
        <translation>Mar %1</translation>
    </message>
    <message>
        <source>%1-04</source>
        <translation>Apr %1</translation>
    </message>
    <message>
        <source>%1-05</source>
        <translation>May %1</translation>
    </message>
    <message>
        <source>%1-06</source>
        <translation>Jun %1</translation>
    </message>
    <message>
        <source>%1-07</source>
        <translation>Jul %1</translation>
    </message>
    <message>
        <source>%1-08</source>
        <translation>Aug %1</translation>
    </message>
    <message>
        <source>%1-09</source>
        <translation>Sep %1</translation>
    </message>
    <message>
        <source>%1-10</source>
        <translation>Oct %1</translation>
    </message>
    <message>
        <source>%1-11</source>
        <translation>Nov %1</translation>
    </message>
    <message>
        <source>%1-12</source>
        <translation>Dec %1</translation>
    </message>
    <message>
        <source>%1 按 %2 h 计</source>
        <translation>%1 at %2 h</translation>
    </message>
    <message>
        <source>%1…%2 按每月 %3 h 计</source>
        <translation>%1…%2 at %3 h a month</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>运行小时：%1</source>
        <translation>Operating hours: %1</translation>
    </message>
    <message>
        <source>电费(元)</source>
        <translation>Fee (yuan)</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>元</source>
        <translation>yuan</translation>
    </message>
    <message>
        <source>年节省电费</source>
        <translation>Yearly saving</translation>
    </message>
    <message>
        <source>年节省电费由 %1 个月的账单折算为 12 个月</source>
        <translation>The yearly saving is scaled to 12 months from the bills of %1 months</translation>
    </message>
    <message>
        <source>所购电容器铭牌容量</source>
        <translation>Capacitors bought (nameplate)</translation>
    </message>
    <message>
        <source>在现场的实际容量</source>
        <translation>Actual at the site</translation>
    </message>
    <message>
        <source>价格按所购电容器的铭牌容量计</source>
        <translation>Priced by the nameplate of the capacitors bought</translation>
    </message>
    <message>
        <source>补偿装置价格</source>
        <translation>Bank price</translation>
    </message>
    <message>
        <source>回收期</source>
        <translation>Payback</translation>
    </message>
    <message>
        <source>月</source>
        <translation>months</translation>
    </message>
    <message>
        <source>补偿后不节省电费，无法回收</source>
        <translation>The bank saves nothing, so it is never paid back</translation>
    </message>
    <message>
        <source>至多 %1 项（此处 %2 项）</source>
        <translation>at most %1 items (here %2)</translation>
    </message>
    <message>
        <source>名称不能为空</source>
        <translation>the item needs a name</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>警告：</source>
        <translation>Warning: </translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>注:A1表示A相第1路分补，A2表示A相第2路分补，A3表示A相第3路分补...An表示A相第n路分补；</source>
        <translation>Note: A1, A2, A3 ... An = split outputs 1, 2, 3 ... n of phase A;</translation>
    </message>
    <message>
        <source>B1表示B相第1路分补，B2表示B相第2路分补，B3表示B相第3路分补...Bn表示B相第n路分补；</source>
        <translation>B1, B2, B3 ... Bn = split outputs 1, 2, 3 ... n of phase B;</translation>
    </message>
    <message>
        <source>C1表示C相第1路分补，C2表示C相第2路分补，C3表示C相第3路分补...Cn表示C相第n路分补；</source>
        <translation>C1, C2, C3 ... Cn = split outputs 1, 2, 3 ... n of phase C;</translation>
    </message>
    <message>
        <source>G1表示第1路共补，G2表示第2路共补，G3表示第3路共补...Gn表示第n路共补；</source>
        <translation>G1, G2, G3 ... Gn = common outputs 1, 2, 3 ... n;</translation>
    </message>
    <message>
        <source>空端子表示未使用。</source>
        <translation>An empty terminal is unused.</translation>
    </message>
    <message>
        <source>高 %1 缇，上限为 %2 缇</source>
        <translation>Height %1 twips, limit %2 twips</translation>
    </message>
    <message>
        <source>Dellmark 补偿方案参考</source>
        <translation>Dellmark Compensation Scheme</translation>
    </message>
    <message>
        <source>仪表型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>方案总补偿容量</source>
        <translation>Total capacity</translation>
    </message>
    <message>
        <source>共补C1容量</source>
        <translation>Common C1</translation>
    </message>
    <message>
        <source>共补输出编码</source>
        <translation>Common coding</translation>
    </message>
    <message>
        <source>共补输出回路</source>
        <translation>Common loops</translation>
    </message>
    <message>
        <source>分补C1容量</source>
        <translation>Split C1</translation>
    </message>
    <message>
        <source>分补输出编码</source>
        <translation>Split coding</translation>
    </message>
    <message>
        <source>分补输出回路</source>
        <translation>Split loops</translation>
    </message>
    <message>
        <source>控制器的控制端子功能分配结果如下：</source>
        <translation>Allocation of the controller&apos;s control terminals:</translation>
    </message>
    <message>
        <source>原控制端子编号</source>
        <translation>Unit terminal</translation>
    </message>
    <message>
        <source>主副机统一端子编号</source>
        <translation>Unified terminal No.</translation>
    </message>
    <message>
        <source>控制端子编号</source>
        <translation>Terminal No.</translation>
    </message>
    <message>
        <source>分配功能编号</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>编码编号</source>
        <translation>Coding No.</translation>
    </message>
    <message>
        <source>驱动容量(KVar)</source>
        <translation>Step (kvar)</translation>
    </message>
    <message>
        <source>空</source>
        <translation>-</translation>
    </message>
    <message>
        <source>控制器的控制端子接线图如下：</source>
        <translation>Wiring diagram of the controller&apos;s control terminals:</translation>
    </message>
    <message>
        <source>原主副机端子编号（依次为：主机编号 1-%1；副机1编号 1-%1；副机2编号 1-%1）</source>
        <translation>Unit terminal numbers (in order: master: 1-%1; slave 1: 1-%1; slave 2: 1-%1)</translation>
    </message>
    <message>
        <source>%1 KVar</source>
        <translation>%1 kvar</translation>
    </message>
</context>
<context>
    <name>SheetActions</name>
    <message>
        <source>24位位图 (*.bmp)</source>
        <translation>24-bit bitmap (*.bmp)</translation>
    </message>
    <message>
        <source> 补偿方案图.bmp</source>
        <translation> compensation scheme.bmp</translation>
    </message>
    <message>
        <source>导出 PDF…</source>
        <translation>Export PDF…</translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source> 补偿方案图</source>
        <translation> compensation scheme</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>corvana::ui::BillsPane</name>
    <message>
        <source>供电合同规定的功率因数考核标准</source>
        <translation>The power-factor standard of the supply contract</translation>
    </message>
    <message>
        <source>表中没有填运行小时的月份按此计算</source>
        <translation>Taken for every month whose operating hours the table leaves empty</translation>
    </message>
    <message>
        <source>考核标准(&amp;S)：</source>
        <translation>&amp;Standard:</translation>
    </message>
    <message>
        <source>目标功率因数(&amp;T)：</source>
        <translation>&amp;Target power factor:</translation>
    </message>
    <message>
        <source>各月运行小时(&amp;H)：</source>
        <translation>Operating &amp;hours per month:</translation>
    </message>
    <message>
        <source>功率因数</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>调整(%)</source>
        <translation>Adjustment (%)</translation>
    </message>
    <message>
        <source>调整(元)</source>
        <translation>Adjustment (yuan)</translation>
    </message>
    <message>
        <source>所需补偿(kvar)</source>
        <translation>Needed (kvar)</translation>
    </message>
    <message>
        <source>按电费账单计算的月平均功率因数</source>
        <translation>The month&apos;s power factor as the bill states it</translation>
    </message>
    <message>
        <source>力调电费：正为增收，负为减收，占参与调整电费的百分比</source>
        <translation>Power-factor adjustment as a percentage of the fee subject to it: positive a surcharge, negative a rebate</translation>
    </message>
    <message>
        <source>力调电费的金额：正为增收，负为减收</source>
        <translation>Power-factor adjustment in yuan: positive a surcharge, negative a rebate</translation>
    </message>
    <message>
        <source>达到目标功率因数该月所需的补偿容量：无功电量按运行小时平均</source>
        <translation>The compensation the month needs to reach the target power factor, its reactive energy spread over its operating hours</translation>
    </message>
    <message>
        <source>添加月份(&amp;A)</source>
        <translation>&amp;Add month</translation>
    </message>
    <message>
        <source>删除月份(&amp;D)</source>
        <translation>&amp;Delete months</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>粘贴从电子表格复制的各月账单（Ctrl+V）：有表头行时按列名读取，没有时从当前单元格起按表中各列的顺序填入</source>
        <translation>Paste months copied from a spreadsheet (Ctrl+V): with a header row the columns are read by their names, without one the cells go from the current cell on in the table&apos;s column order</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>从电费账单文件（CSV，逗号或制表符分隔）读入各月账单</source>
        <translation>Read the months from a bills file (CSV, separated by commas or tabs)</translation>
    </message>
    <message>
        <source>电费账单 (*.csv *.txt)</source>
        <translation>Bills (*.csv *.txt)</translation>
    </message>
    <message>
        <source>在表中填入各月的电费账单，或粘贴、导入账单文件。</source>
        <translation>Type the monthly bills into the table, or paste or import a bills file.</translation>
    </message>
    <message>
        <source>&lt;b&gt;各月均已达到目标功率因数，无需补偿。&lt;/b&gt;</source>
        <translation>&lt;b&gt;Every month is at the target power factor: no compensation needed.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>电费所需补偿容量：固定 %1 kvar + 投切 %2 kvar = &lt;b&gt;%3 kvar&lt;/b&gt;，取整 &lt;b&gt;%4 kvar&lt;/b&gt;&lt;br&gt;</source>
        <translation>Compensation the bills need: fixed %1 kvar + switched %2 kvar = &lt;b&gt;%3 kvar&lt;/b&gt;, rounded &lt;b&gt;%4 kvar&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>各月所需最小 %1 kvar（%2），最大 %3 kvar（%4），相差 %5 kvar&lt;br&gt;</source>
        <translation>Smallest month %1 kvar (%2), largest %3 kvar (%4), difference %5 kvar&lt;br&gt;</translation>
    </message>
    <message>
        <source>装设 %1 kvar 后年节省力调电费 &lt;b&gt;%2 元&lt;/b&gt;（由 %3 个月的账单折算为 12 个月）</source>
        <translation>With %1 kvar installed the yearly saving is &lt;b&gt;%2 yuan&lt;/b&gt; (scaled to 12 months from the bills of %3 months)</translation>
    </message>
    <message>
        <source>装设 %1 kvar 后年节省力调电费 &lt;b&gt;%2 元&lt;/b&gt;</source>
        <translation>With %1 kvar installed the yearly saving is &lt;b&gt;%2 yuan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>未给出</source>
        <translation>Not given</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 等 %2 个月</source>
        <translation>%1 and others, %2 months</translation>
    </message>
    <message>
        <source>缺少运行小时：%1没有运行小时。请在“各月运行小时”中给出各月的运行小时，或在表中逐月填写。</source>
        <translation>Operating hours missing: %1 has no operating hours. Give the hours of every month under “Operating hours per month”, or month by month in the table.</translation>
    </message>
    <message>
        <source>按每月 %1 h 计</source>
        <translation>at %1 h a month</translation>
    </message>
    <message>
        <source>按表中各月的运行小时计</source>
        <translation>at each month&apos;s hours in the table</translation>
    </message>
    <message>
        <source>%1 个月按表中的运行小时计，其余按每月 %2 h 计</source>
        <translation>%1 months at their hours in the table, the others at %2 h a month</translation>
    </message>
    <message>
        <source>运行小时：%1&lt;br&gt;</source>
        <translation>Operating hours: %1&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>corvana::ui::CabinetItemsDialog</name>
    <message>
        <source>柜内附件</source>
        <translation>Cabinet items</translation>
    </message>
    <message>
        <source>手工添加的柜内附件列在材料清单末尾，随工程保存。</source>
        <translation>Cabinet items added by hand are listed at the end of the bill of materials and saved with the project.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>型号规格</source>
        <translation>Type/rating</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>添加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>第 %1 行“%2”：%3</source>
        <translation>Row %1, “%2”: %3</translation>
    </message>
    <message>
        <source>应为数值</source>
        <translation>should be a number</translation>
    </message>
</context>
<context>
    <name>corvana::ui::ClientAreaWindow</name>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>corvana::ui::CompensationDialog</name>
    <message>
        <source>补偿容量计算</source>
        <translation>Compensation calculator</translation>
    </message>
    <message>
        <source>有功功率 P</source>
        <translation>Active power P</translation>
    </message>
    <message>
        <source>视在功率 S</source>
        <translation>Apparent power S</translation>
    </message>
    <message>
        <source>电压 U 与电流 I</source>
        <translation>Voltage U and current I</translation>
    </message>
    <message>
        <source>已知：</source>
        <translation>Given:</translation>
    </message>
    <message>
        <source>有功功率 P：</source>
        <translation>Active power P:</translation>
    </message>
    <message>
        <source>视在功率 S：</source>
        <translation>Apparent power S:</translation>
    </message>
    <message>
        <source>线电压 U：</source>
        <translation>Line voltage U:</translation>
    </message>
    <message>
        <source>线电流 I：</source>
        <translation>Line current I:</translation>
    </message>
    <message>
        <source>补偿前功率因数 cos φ1：</source>
        <translation>Initial power factor cos φ1:</translation>
    </message>
    <message>
        <source>目标功率因数 cos φ2：</source>
        <translation>Target power factor cos φ2:</translation>
    </message>
    <message>
        <source>填入</source>
        <translation>Fill in</translation>
    </message>
    <message>
        <source>把取整后的容量填入第 3 步的补偿总容量</source>
        <translation>Enter the rounded capacity as the total compensation of step 3</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>有功功率 %1 kW，无功功率 %2 kvar&lt;br&gt;</source>
        <translation>Active power %1 kW, reactive power %2 kvar&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;已达到目标功率因数，无需补偿。&lt;/b&gt;</source>
        <translation>&lt;b&gt;The target power factor is already reached; no compensation is needed.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>所需补偿容量 &lt;b&gt;%1 kvar&lt;/b&gt;，取整 &lt;b&gt;%2 kvar&lt;/b&gt;&lt;br&gt;装设 %2 kvar 后功率因数 %3%4</source>
        <translation>Required compensation &lt;b&gt;%1 kvar&lt;/b&gt;, rounded &lt;b&gt;%2 kvar&lt;/b&gt;&lt;br&gt;Power factor with %2 kvar installed: %3%4</translation>
    </message>
    <message>
        <source>（超前）</source>
        <translation> (leading)</translation>
    </message>
    <message>
        <source>&lt;br&gt;补偿后线电流 %1 A</source>
        <translation>&lt;br&gt;Line current after compensation: %1 A</translation>
    </message>
    <message>
        <source>所需补偿容量 %1 kvar 超出补偿总容量的范围（至多 32767）</source>
        <translation>The required compensation of %1 kvar is beyond the range of the total compensation (at most 32767)</translation>
    </message>
    <message>
        <source>第 3 步的补偿总容量现在不能更改，未填入</source>
        <translation>The total compensation of step 3 cannot be changed now; nothing was filled in</translation>
    </message>
    <message>
        <source>电费账单</source>
        <translation>Electricity bills</translation>
    </message>
</context>
<context>
    <name>corvana::ui::DetailsWindow</name>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>打印方案</source>
        <translation>Print scheme</translation>
    </message>
    <message>
        <source>方案详情</source>
        <translation>Scheme details</translation>
    </message>
</context>
<context>
    <name>corvana::ui::ExplorerWindow</name>
    <message>
        <source>请选择补偿器型号</source>
        <translation>Select a controller model</translation>
    </message>
    <message>
        <source>单位：KVar</source>
        <translation>Unit: kvar</translation>
    </message>
    <message>
        <source>共补C1容量</source>
        <translation>Common C1 capacity</translation>
    </message>
    <message>
        <source>分补C1容量</source>
        <translation>Split C1 capacity</translation>
    </message>
    <message>
        <source>总容量</source>
        <translation>Total capacity</translation>
    </message>
    <message>
        <source>总：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>共补：</source>
        <translation>Com.:</translation>
    </message>
    <message>
        <source>分补：</source>
        <translation>Split:</translation>
    </message>
    <message>
        <source>共补输出编码：</source>
        <translation>Com. coding:</translation>
    </message>
    <message>
        <source>分补输出编码：</source>
        <translation>Split coding:</translation>
    </message>
    <message>
        <source>共补输出回路：</source>
        <translation>Com. loops:</translation>
    </message>
    <message>
        <source>分补输出回路：</source>
        <translation>Split loops:</translation>
    </message>
    <message>
        <source>主机回路：</source>
        <translation>Master:</translation>
    </message>
    <message>
        <source>副机1回路：</source>
        <translation>Slave 1:</translation>
    </message>
    <message>
        <source>副机2回路：</source>
        <translation>Slave 2:</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>打印方案</source>
        <translation>Print scheme</translation>
    </message>
</context>
<context>
    <name>corvana::ui::HelpWindow</name>
    <message>
        <source>Corvana 使用说明</source>
        <translation>Corvana user guide</translation>
    </message>
    <message>
        <source>搜索使用说明</source>
        <translation>Search the guide</translation>
    </message>
    <message>
        <source>输入一个或几个词（以空格分隔），列出含有全部这些词的页面</source>
        <translation>Type one or more words (separated by blanks) to list the pages that contain all of them</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>没有找到含有这些词的页面</source>
        <translation>No page contains these words</translation>
    </message>
    <message>
        <source>找到的页面：%1</source>
        <translation>Pages found: %1</translation>
    </message>
</context>
<context>
    <name>corvana::ui::ReportCommand</name>
    <message>
        <source>方案报告…</source>
        <translation>Scheme report…</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
</context>
<context>
    <name>corvana::ui::ReportWindow</name>
    <message>
        <source>方案报告</source>
        <translation>Scheme report</translation>
    </message>
    <message>
        <source>无电抗器</source>
        <translation>No reactor</translation>
    </message>
    <message>
        <source>未给出</source>
        <translation>Not given</translation>
    </message>
    <message>
        <source>现场条件</source>
        <translation>Site conditions</translation>
    </message>
    <message>
        <source>电网电压(&amp;U)：</source>
        <translation>Grid &amp;voltage:</translation>
    </message>
    <message>
        <source>电网频率：</source>
        <translation>Grid frequency:</translation>
    </message>
    <message>
        <source>电抗率(&amp;P)：</source>
        <translation>Detuning (&amp;p):</translation>
    </message>
    <message>
        <source>电容器额定电压：</source>
        <translation>Capacitor rated voltage:</translation>
    </message>
    <message>
        <source>电容器额定频率：</source>
        <translation>Capacitor rated frequency:</translation>
    </message>
    <message>
        <source>电流互感器：</source>
        <translation>Current transformer:</translation>
    </message>
    <message>
        <source>导出材料清单 CSV…</source>
        <translation>Export bill of materials (CSV)…</translation>
    </message>
    <message>
        <source>导出 PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> 方案报告</source>
        <translation> scheme report</translation>
    </message>
    <message>
        <source>方案</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>型号：%1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>方案记录：%1</source>
        <translation>Scheme record: %1</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source> 材料清单.csv</source>
        <translation> bill of materials.csv</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>供电变压器</source>
        <translation>Supply transformer</translation>
    </message>
    <message>
        <source>无穷大</source>
        <translation>Infinite</translation>
    </message>
    <message>
        <source>容量：</source>
        <translation>Rating:</translation>
    </message>
    <message>
        <source>短路阻抗 uk：</source>
        <translation>Short-circuit voltage uk:</translation>
    </message>
    <message>
        <source>空载电流 I0：</source>
        <translation>No-load current I0:</translation>
    </message>
    <message>
        <source>电网短路容量：</source>
        <translation>Network short-circuit power:</translation>
    </message>
    <message>
        <source>电费</source>
        <translation>Electricity bills</translation>
    </message>
    <message>
        <source> 元/kvar</source>
        <translation> yuan/kvar</translation>
    </message>
    <message>
        <source>导入账单…</source>
        <translation>Import bills…</translation>
    </message>
    <message>
        <source>从电费账单文件（CSV，逗号或制表符分隔）读入各月账单</source>
        <translation>Read the months from a bills file (CSV, separated by commas or tabs)</translation>
    </message>
    <message>
        <source>考核标准：</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>目标功率因数：</source>
        <translation>Target power factor:</translation>
    </message>
    <message>
        <source>各月运行小时：</source>
        <translation>Operating hours per month:</translation>
    </message>
    <message>
        <source>单价：</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>账单：%1</source>
        <translation>Bills: %1</translation>
    </message>
    <message>
        <source>尚无账单：在“补偿容量计算”中按电费账单输入，或导入账单文件</source>
        <translation>No bills yet: enter them in the Compensation calculator by electricity bills, or import a bills file</translation>
    </message>
    <message>
        <source>账单 %1 个月：%2 至 %3</source>
        <translation>Bills of %1 months: %2 to %3</translation>
    </message>
    <message>
        <source>所购电容器每 kvar 铭牌容量的价格，用于计算回收期</source>
        <translation>Price of a kvar of nameplate of the capacitors bought, for the payback</translation>
    </message>
    <message>
        <source>，%1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>柜内附件…</source>
        <translation>Cabinet items…</translation>
    </message>
    <message>
        <source>材料清单中手工添加的柜内附件（名称、型号规格、单位、数量、备注）</source>
        <translation>Cabinet items added by hand to the bill of materials (item, type/rating, unit, quantity, remarks)</translation>
    </message>
</context>
<context>
    <name>corvana::ui::SheetCommands</name>
    <message>
        <source>导出 PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>导出 SVG…</source>
        <translation>Export SVG…</translation>
    </message>
    <message>
        <source>导出 PNG…</source>
        <translation>Export PNG…</translation>
    </message>
    <message>
        <source>打印预览…</source>
        <translation>Print preview…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>复制方案图</source>
        <translation>Copy scheme sheet</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source> 补偿方案图</source>
        <translation> compensation scheme</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>SVG 矢量图 (*.svg)</source>
        <translation>SVG vector graphics (*.svg)</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>导出 DXF…</source>
        <translation>Export DXF…</translation>
    </message>
    <message>
        <source>DXF 图纸 (*.dxf)</source>
        <translation>DXF drawing (*.dxf)</translation>
    </message>
</context>
<context>
    <name>corvana::ui::WizardWindow</name>
    <message>
        <source>步骤1 型号选择</source>
        <translation>Step 1: Controller model</translation>
    </message>
    <message>
        <source>步骤2 共补与分补容量的比例关系</source>
        <translation>Step 2: Common/split capacity ratio</translation>
    </message>
    <message>
        <source>默认比例（共补:分补 = 2:1）</source>
        <translation>Default ratio (common:split = 2:1)</translation>
    </message>
    <message>
        <source>自定义比例（共补 : 分补） =</source>
        <translation>Custom (common : split) =</translation>
    </message>
    <message>
        <source>自定义容量(KVar)：</source>
        <translation>Custom capacity (kvar):</translation>
    </message>
    <message>
        <source>共补总容量：</source>
        <translation>Common:</translation>
    </message>
    <message>
        <source>三相分补总容量：</source>
        <translation>Split (3 ph):</translation>
    </message>
    <message>
        <source>步骤3 补偿总容量</source>
        <translation>Step 3: Total compensation</translation>
    </message>
    <message>
        <source>补偿总容量：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>方案允许误差：±</source>
        <translation>Allowed error: ±</translation>
    </message>
    <message>
        <source>步骤4 电容器容量列表（KVar）</source>
        <translation>Step 4: Capacitor capacities (kvar)</translation>
    </message>
    <message>
        <source>系统推荐（请输入C1容量区间）</source>
        <translation>Suggested (enter the C1 ranges)</translation>
    </message>
    <message>
        <source>共补C1：</source>
        <translation>Com.:</translation>
    </message>
    <message>
        <source>分补C1：</source>
        <translation>Split:</translation>
    </message>
    <message>
        <source>自定义列表</source>
        <translation>Custom list</translation>
    </message>
    <message>
        <source>用户可购买到的电容器容量列表：</source>
        <translation>Purchasable capacities:</translation>
    </message>
    <message>
        <source>本方案备选电容器容量列表：</source>
        <translation>Candidates for this scheme:</translation>
    </message>
    <message>
        <source>自定义添加可购买电容器容量</source>
        <translation>Add a purchasable capacity</translation>
    </message>
    <message>
        <source>电容器容量：</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <source>共补</source>
        <translation>Com.</translation>
    </message>
    <message>
        <source>分补</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>步骤5 共补与分补C1容量</source>
        <translation>Step 5: Common/split C1 capacity</translation>
    </message>
    <message>
        <source>系统推荐</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>用户自定义模式</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>共补C1容量：</source>
        <translation>Common C1:</translation>
    </message>
    <message>
        <source>分补C1容量：</source>
        <translation>Split C1:</translation>
    </message>
    <message>
        <source>步骤6 共补与分补输出编码</source>
        <translation>Step 6: Common/split output coding</translation>
    </message>
    <message>
        <source>共补输出编码：</source>
        <translation>Common:</translation>
    </message>
    <message>
        <source>分补输出编码：</source>
        <translation>Split:</translation>
    </message>
    <message>
        <source>步骤7 共补与分补输出回路</source>
        <translation>Step 7: Common/split output loops</translation>
    </message>
    <message>
        <source>共补输出回路：</source>
        <translation>Common:</translation>
    </message>
    <message>
        <source>分补输出回路：</source>
        <translation>Split:</translation>
    </message>
    <message>
        <source>主机回路：</source>
        <translation>Master:</translation>
    </message>
    <message>
        <source>副机1回路：</source>
        <translation>Slave 1:</translation>
    </message>
    <message>
        <source>副机2回路：</source>
        <translation>Slave 2:</translation>
    </message>
    <message>
        <source>步骤8 生成可执行方案</source>
        <translation>Step 8: Generate schemes</translation>
    </message>
    <message>
        <source>生成方案</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>步骤9 预选方案操作</source>
        <translation>Step 9: Preselected schemes</translation>
    </message>
    <message>
        <source>预选方案：</source>
        <translation>Scheme:</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>打印方案</source>
        <translation>Print scheme</translation>
    </message>
    <message>
        <source>下载方案</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>系统正在计算无功补偿方案，请稍等......</source>
        <translation>Calculating schemes, please wait...</translation>
    </message>
    <message>
        <source>取  消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>补偿容量计算…</source>
        <translation>Compensation calculator…</translation>
    </message>
    <message>
        <source>KVar</source>
        <translation>kvar</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
</context>
</TS>
